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
    bool is_default = false;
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
    // The default button is the one marked so, or else the last. Escape presses the one labelled "Cancel".
    void build(const field& content, const std::vector<dialog_button>& buttons);

    // Also what the window manager's close button does.
    virtual void cancel() { close(); }

    // For a dialog that is kept for the whole run: while it is open, its fields follow their values, whoever
    // changes them.
    void follow_when_idle();

    void set_title(const std::string& title) { set_values(form_, {{XmNdialogTitle, title}}); }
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

// A dialog with some or all of Help, Apply, Reset, Defaults, Cancel and Done.
class standard_dialog : public dialog {
public:
    using dialog::dialog;

protected:
    void build(const field& content, const button_names& names);

    // Apply and Done. False, after saying why, keeps the dialog open.
    virtual bool apply_fields() = 0;

    // Reset and Defaults change the values that the fields are bound to, which are then shown.
    virtual void reset_fields() {}
    virtual void default_fields() {}

    // Called when Done has closed the dialog.
    virtual void done() {}
};

// A dialog that edits a copy of some settings. Its fields are bound to the members of `working`; Reset and
// Defaults change only that copy, and Apply and Done store it.
template <class Values>
class settings_dialog : public standard_dialog {
public:
    using standard_dialog::standard_dialog;

    void open() {
        take_current_values();
        show();
    }

protected:
    virtual Values current() const = 0;
    virtual Values defaults() const { return {}; }

    // Puts `working` into the settings. False, after saying why, keeps the dialog open.
    virtual bool store() = 0;

    void take_current_values() { working = at_open_ = current(); }

    // The values of the opening, or of the last Apply.
    const Values& values_at_open() const { return at_open_; }

    Values working{};

private:
    bool apply_fields() override {
        if (!fields.read_texts() || !store())
            return false;
        at_open_ = working;
        return true;
    }

    void reset_fields() override { working = at_open_; }
    void default_fields() override { working = defaults(); }

    Values at_open_{};
};

} // namespace varquin
