#include "toolkit/message_boxes.h"

#include "base/text.h"
#include "image/geometry.h"

#include <Xm/MessageB.h>

#include <cstdlib>
#include <optional>

namespace varquin {
namespace {

extent size_of(Widget widget) {
    return {get_value<Dimension>(widget, XmNwidth), get_value<Dimension>(widget, XmNheight)};
}

void center_dialog_callback(const application& app, Widget dialog) {
    const Screen* screen = XtScreen(dialog);
    rectangle area{0, 0, screen->width, screen->height};
    if (const extent main = size_of(app.main_window());
        main.width < area.width && main.height < area.height) {
        Position x = 0;
        Position y = 0;
        XtTranslateCoords(app.main_window(), 0, 0, &x, &y);
        area = {x, y, main.width, main.height};
    }
    const auto place = [](int start, int room, int length, int screen_length) {
        return std::max(std::min(start + (room - length) / 2, screen_length - length), 0);
    };
    const extent size = size_of(dialog);
    set_values(dialog, {{XmNx, place(area.x, area.width, size.width, screen->width)},
                        {XmNy, place(area.y, area.height, size.height, screen->height)}});
}

// A long name or path would make a box wider than the screen and cut it off. Lines are broken at half the
// screen's width, counted in letters as wide as a 'W' of the message's font, one of its widest: with its
// symbol, margins and frame, the box then stays well inside any screen, in whatever font the user has set.
void set_message(Widget box, std::string_view text) {
    const auto font =
        get_value<XmRenderTable>(XmMessageBoxGetChild(box, XmDIALOG_MESSAGE_LABEL), XmNrenderTable);
    const int letter = std::max<int>(XmStringWidth(font, to_compound("W").get()), 1);
    set_values(box, {{XmNmessageString, break_lines(text, XtScreen(box)->width / 2 / letter)}});
}

void remove_button(Widget box, const char* name) {
    XtUnmanageChild(XtNameToWidget(box, name));
}

Widget create_box(application& app, widget_creator creator, const char* name, const char* title) {
    Widget box = create_unmanaged(creator, app.main_window(), name, {{XmNdialogTitle, title}});
    on(box, XmNhelpCallback, [&app] { app.read_help(app.help_topic); });
    center_when_mapped(app, box);
    return box;
}

void show_notice(application& app, widget_creator creator, const char* name, const char* title,
                 std::string_view text, bool offers_help = true) {
    Widget box = XtNameToWidget(app.main_window(), (std::string("*") + name).c_str());
    if (!box) {
        box = create_box(app, creator, name, title);
        remove_button(box, "Cancel");
        if (!offers_help)
            remove_button(box, "Help");
    }
    set_message(box, text);
    pop_up(box);
}

// Shows the box until it is answered, and destroys it.
answer wait_for_reply(application& app, Widget box, std::string_view text, answer on_close) {
    // The callbacks outlive this call until the widget is really destroyed.
    const auto reply = std::make_shared<std::optional<answer>>();
    on(box, XmNokCallback, [reply] { *reply = answer::ok; });
    on(box, XmNcancelCallback, [reply, on_close] { *reply = on_close; });
    on_window_close(XtParent(box), [reply, on_close] { *reply = on_close; });
    set_message(box, text);
    set_values(box, {{XmNokLabelString, "Ok"}});

    pop_up(box);
    app.run_until([&] { return reply->has_value(); });
    XtUnmanageChild(box);
    XtDestroyWidget(XtParent(box));
    return **reply;
}

} // namespace

void show_inform_dialog(application& app, std::string_view text) {
    show_notice(app, XmCreateInformationDialog, "inform_dialog", "Notice", text);
}

void show_warning(application& app, std::string_view text) {
    show_notice(app, XmCreateWarningDialog, "warning_dialog", "Warning", text);
}

void show_caution_dialog(application& app, std::string_view text) {
    show_notice(app, XmCreateWarningDialog, "caution_dialog", "Caution", text);
}

void show_selection_error(application& app, const char* box_name, std::string_view text) {
    show_notice(app, XmCreateWarningDialog, box_name, "Selection error", text, false);
}

void show_fatal_dialog(application& app, std::string_view text, int exit_status) {
    Widget box = create_box(app, XmCreateWarningDialog, "fatal_dialog", "Bummer");
    remove_button(box, "Cancel");
    wait_for_reply(app, box, text, answer::ok);
    std::exit(exit_status);
}

answer show_modal_dialog(application& app, std::string_view text, modal_buttons buttons,
                         answer default_answer) {
    const bool has_cancel = buttons == modal_buttons::ok_and_cancel;
    Widget box = create_box(app, has_cancel ? XmCreateMessageDialog : XmCreateInformationDialog,
                            "modal_dialog", "Confirm");
    set_values(box, {{XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL},
                     {XmNdefaultButtonType,
                      default_answer == answer::ok ? XmDIALOG_OK_BUTTON : XmDIALOG_CANCEL_BUTTON}});
    if (!has_cancel)
        remove_button(box, "Cancel");
    if (buttons != modal_buttons::ok_and_help)
        remove_button(box, "Help");
    return wait_for_reply(app, box, text, has_cancel ? answer::cancel : answer::ok);
}

void center_when_mapped(application& app, Widget dialog) {
    set_values(dialog, {{XmNdefaultPosition, False}});
    on(dialog, XmNmapCallback, [&app, dialog] { center_dialog_callback(app, dialog); });
}

void pop_up(Widget dialog) {
    if (XtIsManaged(dialog))
        XMapRaised(XtDisplay(dialog), XtWindow(XtParent(dialog)));
    else
        XtManageChild(dialog);
}

} // namespace varquin
