// The connection to the display, the main window's shell, the event loop, and the dialogs that are alive.
#pragma once

#include "toolkit/callbacks.h"
#include "toolkit/widgets.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace varquin {

class application {
public:
    // Opens the display, and removes the toolkit's own options from the arguments (which lack the program's
    // name).
    explicit application(std::vector<std::string>& arguments);
    application(const application&) = delete;
    application& operator=(const application&) = delete;

    XtAppContext context() const { return app_context_; }
    Display* display() const { return XtDisplay(toplevel_); }
    Widget toplevel() const { return toplevel_; }
    Widget main_window() const { return main_window_; }

    // Realises the window, and waits until it is on the screen.
    void show_window();

    [[noreturn]] void run();

    // A nested event loop, for something that must wait for the user.
    void run_until(const std::function<bool()>& done);

    // The handler runs whenever all events are dealt with: the moment to bring the screen up to date.
    void on_idle(action handler) { idle_handlers_.push_back(std::move(handler)); }

    // A shape of the X cursor font, for the whole main window.
    void set_cursor(unsigned shape);

    // The one object of its type, such as a dialog, built on first use and kept for the whole run.
    template <class Kept, class... Arguments>
    Kept& kept(Arguments&&... arguments) {
        if (!find<Kept>())
            kept_[typeid(Kept)] = std::make_shared<Kept>(std::forward<Arguments>(arguments)...);
        return *find<Kept>();
    }

    // A new dialog, which takes the place of the earlier one of its type.
    template <class Dialog, class... Arguments>
    Dialog& fresh(Arguments&&... arguments) {
        discard<Dialog>();
        return kept<Dialog>(std::forward<Arguments>(arguments)...);
    }

    // Closes that dialog, if there is one. It is destroyed once the callback in progress has returned.
    template <class Dialog>
    void discard() {
        if (Dialog* old = find<Dialog>()) {
            old->close();
            retire(std::move(kept_.extract(typeid(Dialog)).mapped()));
        }
    }

    // Null until it has been built.
    template <class Kept>
    Kept* find() const {
        const auto found = kept_.find(typeid(Kept));
        return found == kept_.end() ? nullptr : static_cast<Kept*>(found->second.get());
    }

    // Keeps an object alive until no callback is in progress.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

    // What the Help button of a message box shows: the topic of the dialog that was opened last.
    int help_topic = 162;
    std::function<void(int topic)> help_viewer;
    void read_help(int topic) const;

private:
    void dispatch_next_event();

    XtAppContext app_context_ = nullptr;
    Widget toplevel_ = nullptr;
    Widget main_window_ = nullptr;
    std::vector<action> idle_handlers_;
    std::map<unsigned, Cursor> cursors_;
    std::map<std::type_index, std::shared_ptr<void>> kept_;
    std::vector<std::shared_ptr<void>> retired_;
};

} // namespace varquin
