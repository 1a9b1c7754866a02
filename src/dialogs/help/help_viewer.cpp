/*
 * Reads help topics and the index of their titles from the help files and shows them in windows of
 * their own. A title picked in an index window is looked up in a freshly read index and leads
 * either to a help text or to the formula index, which works the same way. One kept owner holds
 * the open windows and lets go of each when it is cancelled. Where a text or the index can't be
 * read, no window is opened.
 */
#include "dialogs/help/help_viewer.h"

#include "base/file_names.h"
#include "explorer/help_files.h"
#include "toolkit/dialog.h"
#include "toolkit/message_boxes.h"
#include "toolkit/selection_box.h"

#include <Xm/ScrolledW.h>
#include <Xm/SelectioB.h>
#include <Xm/Text.h>

namespace varquin {
namespace {

constexpr int formula_index_topic = 13; // its title opens the formula index
// Stands in for a title that the index gives no topic for, and is the help topic passed to the
// index windows themselves.
constexpr int index_help_topic = 15;

help_files help_files_of(explorer& state) {
    return {state.settings.program.helpdir, shipped_data_directory() + "/help", state.user};
}

// Owns the help windows, of which any number may be open.
class open_windows {
public:
    explicit open_windows(application& app) : app_(app) {}

    template <class Window, class... Arguments>
    void open(Arguments&&... arguments) {
        const auto window = std::make_shared<Window>(std::forward<Arguments>(arguments)...);
        // A shared_ptr<void> still destroys the object as the type it was made with, so help texts
        // and index windows can share one map. The address serves as the key.
        windows_[window.get()] = window;
        // The window is still running this very function, so erasing it here would destroy both
        // under its feet; ownership goes to retire() instead. The capture is a plain pointer
        // because a shared_ptr would make the window own itself. A second call finds no entry and
        // does nothing.
        window->on_cancel = [this, key = window.get()] {
            if (auto closed = windows_.extract(key))
                app_.retire(std::move(closed.mapped()));
        };
        window->show();
    }

private:
    application& app_;
    std::map<const void*, std::shared_ptr<void>> windows_;
};

field scrolled_text(const std::string& text) {
    // Holds the text by reference, so the field has to be run while the caller's string still
    // exists.
    return [&text](Widget parent, field_set&) {
        Widget window = create(XmCreateScrolledWindow, parent, "help_window");
        Widget view = create(XmCreateText, window, "text_window",
                             {{XmNeditMode, XmMULTI_LINE_EDIT}, {XmNeditable, False}});
        set_typed_text(view, text);
        set_values(parent, {{XmNinitialFocus, window}});
        return window;
    };
}

class help_dialog : public dialog {
public:
    help_dialog(application& owner, const std::string& text)
        : dialog(owner, {"read_help_dialog_shell", "read_help_dialog", "Help"}) {
        build(scrolled_text(text), {{"read_help_dialog_done_button", "Done", [this] { cancel(); }}});
    }

    action on_cancel;

private:
    void cancel() override {
        close();
        // Comes last, because it gives up the ownership of this window.
        on_cancel();
    }
};

// What sets the two indexes apart. The index windows keep a reference to their kind, so a kind has
// to outlive them, as the constants below do.
struct index_kind {
    const char* name;
    const char* title;
    const char* list_label;
    const char* no_match;
    std::vector<std::string> (help_index::*titles)() const;
    std::size_t first_selected;
};

constexpr index_kind topic_index{"help_topic_index_dialog",   "Select Help Topic",
                                 "Help Topic Index",          "Selected topic does not exist.",
                                 &help_index::general_titles, 1};
constexpr index_kind formula_index{"form_topic_index_dialog",   "Fractal Formula Index",
                                   "Select Specific Formula",   "Selected formula does not exist.",
                                   &help_index::formula_titles, 0};

// Declared ahead because a title can open a further index, so open_title and show_index lead to
// each other.
void show_index(workspace& work, const index_kind& kind);

void open_title(workspace& work, const std::string& title) {
    const std::optional<help_index> index = help_files_of(work.state).read_index();
    if (!index)
        return;
    // A title with topic 13 opens the formula index, and one the index doesn't know opens topic
    // 15.
    const int topic = index->topic_of(title).value_or(index_help_topic);
    if (topic == formula_index_topic)
        show_index(work, formula_index);
    else
        show_help_topic(work, topic);
}

class index_dialog : public selection_box {
public:
    // The text box is five columns wider than the longest title, so 40 characters give 45 columns.
    // With XmNmustMatch set, Motif reports a typed title that is not in the list as a mismatch,
    // and on_ok gets listed titles only.
    index_dialog(workspace& work, const index_kind& kind, const std::vector<std::string>& titles)
        : selection_box(work.app, XmCreateSelectionDialog, {kind.name, kind.title, index_help_topic},
                        {{XmNlistLabelString, kind.list_label},
                         {XmNlistVisibleItemCount, 20},
                         {XmNmustMatch, True},
                         {XmNtextColumns, std::ranges::max(titles, {}, &std::string::size).size() + 5}}) {
        set_items(titles, titles[kind.first_selected]);
        on_ok = [&work](const std::string& title) { open_title(work, title); };
        on_no_match = [&work, &kind](const std::string&) { show_caution_dialog(work.app, kind.no_match); };
    }
};

void show_index(workspace& work, const index_kind& kind) {
    if (const std::optional<help_index> index = help_files_of(work.state).read_index())
        work.app.kept<open_windows>(work.app).open<index_dialog>(work, kind,
                                                                 std::invoke(kind.titles, *index));
}

} // namespace

void read_help(workspace& work, int topic) {
    if (const std::optional<std::string> text = help_files_of(work.state).read_topic(topic))
        work.app.kept<open_windows>(work.app).open<help_dialog>(work.app, *text);
}

void show_help_topic(workspace& work, int topic) {
    // Set before reading, so the topic is remembered even if its text can't be read.
    work.app.help_topic = topic;
    read_help(work, topic);
}

void show_help_index(workspace& work) {
    show_index(work, topic_index);
}

} // namespace varquin
