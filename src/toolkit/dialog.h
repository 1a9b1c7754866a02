// Modeless dialogs: fields above a row of buttons.
#pragma once

#include "toolkit/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace varquin {

struct dialog_heading {
    std::string shell_name;
    std::string form_name;
    std::string title;
    std::optional<int> help_topic = {};
};

struct dialog_button {
    std::string name;
    std::string label;
    action activate;
};

class dialog {
public:
    dialog(application& owner, const dialog_heading& heading);
    virtual ~dialog();
    dialog(const dialog&) = delete;
    dialog& operator=(const dialog&) = delete;

    // Shows the fields' values, and the dialog in front of the others.
    void show();
    void close();
    bool is_open() const { return XtIsManaged(form_); }

protected:
    // The last button is the default one, and Escape presses the one labelled "Cancel".
    void build(const field& content, const std::vector<dialog_button>& buttons);

    // Also what the window manager's close button does.
    virtual void cancel() { close(); }

    void read_help() const;
    Widget shell() const { return XtParent(form_); }

    application& app;
    field_set fields;

private:
    Widget form_;
    std::optional<int> help_topic_;
    int earlier_help_topic_ = 0;
};

// The widget names of the standard buttons. One without a name is left out.
struct button_names {
    const char* help = nullptr;
    const char* apply = nullptr;
    const char* reset = nullptr;
    const char* defaults = nullptr;
    const char* cancel = nullptr;
    const char* done = nullptr;
};

// A dialog that edits a copy of some settings. Its fields are bound to the members of `working`; Reset and
// Defaults change only that copy, and Apply and Done store it.
template <class Values>
class settings_dialog : public dialog {
public:
    using dialog::dialog;

    void open() {
        working = at_open_ = current();
        show();
    }

protected:
    virtual Values current() const = 0;
    virtual Values defaults() const { return {}; }

    // Puts `working` into the settings. False, after saying why, keeps the dialog open.
    virtual bool store() = 0;

    // Called when Done has closed the dialog.
    virtual void done() {}

    void build(const field& content, const button_names& names) {
        std::vector<dialog_button> buttons;
        const auto add = [&](const char* name, const char* label, action activate) {
            if (name)
                buttons.push_back({name, label, std::move(activate)});
        };
        add(names.help, "Help", [this] { read_help(); });
        add(names.apply, "Apply", [this] { apply(); });
        add(names.reset, "Reset", [this] { show_instead(at_open_); });
        add(names.defaults, "Defaults", [this] { show_instead(defaults()); });
        add(names.cancel, "Cancel", [this] { cancel(); });
        add(names.done, "Done", [this] {
            if (apply()) {
                close();
                done();
            }
        });
        dialog::build(content, buttons);
    }

    Values working{};

private:
    bool apply() {
        if (!fields.read_texts() || !store())
            return false;
        at_open_ = working;
        return true;
    }

    void show_instead(const Values& values) {
        working = values;
        fields.show_values();
    }

    Values at_open_{};
};

} // namespace varquin
