#include "toolkit/dialog.h"

#include "toolkit/message_boxes.h"

#include <Xm/DialogS.h>
#include <Xm/Form.h>

namespace varquin {

dialog::dialog(application& owner, const dialog_heading& heading)
    : app(owner), fields(owner),
      form_(create_unmanaged(
          XmCreateForm, create_unmanaged(XmCreateDialogShell, owner.main_window(), heading.shell_name),
          heading.form_name,
          // 420 divides evenly among any number of buttons up to seven.
          {{XmNdialogTitle, heading.title}, {XmNautoUnmanage, False}, {XmNfractionBase, 420}})),
      help_topic_(heading.help_topic) {
    center_when_mapped(app, form_);
    on_window_close(shell(), [this] { cancel(); });
    on(form_, XmNhelpCallback, [this] { read_help(); });
}

dialog::~dialog() {
    XtDestroyWidget(shell());
}

void dialog::build(const field& content, const std::vector<dialog_button>& buttons) {
    Widget body = content(form_, fields);
    Widget button = nullptr;
    Widget default_button = nullptr;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        button = push_button(buttons[i].name, buttons[i].label, buttons[i].activate)(form_, fields);
        attach_to_column(button, i, static_cast<int>(buttons.size()));
        set_values(button, {{XmNbottomAttachment, XmATTACH_FORM}, {XmNdefaultButtonShadowThickness, 1}});
        if (buttons[i].label == "Cancel")
            set_values(form_, {{XmNcancelButton, button}});
        if (buttons[i].is_default)
            default_button = button;
    }
    set_values(form_, {{XmNdefaultButton, default_button ? default_button : button}});
    set_values(body, {{XmNtopAttachment, XmATTACH_FORM},
                      {XmNleftAttachment, XmATTACH_FORM},
                      {XmNrightAttachment, XmATTACH_FORM},
                      {XmNbottomAttachment, XmATTACH_WIDGET},
                      {XmNbottomWidget, button},
                      {XmNtopOffset, 4},
                      {XmNleftOffset, 4},
                      {XmNrightOffset, 4},
                      {XmNbottomOffset, 4}});
}

void dialog::show() {
    if (!is_open())
        earlier_help_topic_ = app.help_topic;
    app.help_topic = help_topic_.value_or(app.help_topic);
    fields.show_values();
    pop_up(form_);
}

void dialog::close() {
    if (is_open() && app.help_topic == help_topic_)
        app.help_topic = earlier_help_topic_;
    XtUnmanageChild(form_);
}

void dialog::follow_when_idle() {
    app.on_idle([this] {
        if (is_open())
            fields.update();
    });
}

void dialog::read_help() const {
    app.read_help(help_topic_.value_or(app.help_topic));
}

void standard_dialog::build(const field& content, const button_names& names) {
    std::vector<dialog_button> buttons;
    const auto add = [&](const char* name, const char* label, action activate) {
        if (name)
            buttons.push_back({name, label, std::move(activate)});
    };
    add(names.help, "Help", [this] { read_help(); });
    add(names.apply, "Apply", [this] { apply_fields(); });
    add(names.reset, "Reset", [this] {
        reset_fields();
        fields.show_values();
    });
    add(names.defaults, "Defaults", [this] {
        default_fields();
        fields.show_values();
    });
    add(names.cancel, "Cancel", [this] { cancel(); });
    add(names.done, "Done", [this] {
        if (apply_fields()) {
            close();
            done();
        }
    });
    dialog::build(content, buttons);
}

} // namespace varquin
