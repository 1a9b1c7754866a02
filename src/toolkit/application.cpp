/*
 * Opens the display through Xt, creates the main window and runs the event loops. Events pass
 * through dispatch_next_event, both in the endless outer loop and in the nested ones that wait for
 * a condition. The idle handlers run from an Xt block hook, just before Xt would wait. Retired
 * objects are released by the outer loop alone, since a nested loop may be running inside a
 * callback that still uses them.
 */
#include "toolkit/application.h"

#include <X11/Shell.h>
#include <Xm/MainW.h>

#include <clocale>

namespace varquin {
namespace {

// Xt uses these when it finds no application defaults file for the class. The null pointer marks
// the end of the list.
const char* const fallback_resources[] = {
    "*title: varquin",
    "*marginTop: 2",
    "*marginLeft: 2",
    "*marginRight: 2",
    "*marginBottom: 2",
    "*topOffset: 2",
    "*leftOffset: 2",
    "*rightOffset: 2",
    "*bottomOffset: 2",
    "*highlightThickness: 2",
    "*XmLabel*marginTop: 0",
    "*XmLabel*marginBottom: 0",
    "*XmLabel*marginWidth: 0",
    "*XmLabel*marginHeight: 0",
    "*XmLabel*topOffset: 0",
    "*XmLabel*bottomOffset: 0",
    "*menu_bar*marginLeft: 7",
    "*menu_bar*marginRight: 7",
    "*menu_bar*marginHeight: 2",
    "*menuCursor: top_left_arrow",
    "*tearOffModel: TEAR_OFF_ENABLED",
    "*XmTextField*cursorPositionVisible: True",
    "*read_help_dialog*text_window*scrollHorizontal: False",
    "*read_help_dialog*help_window*text_window*rows: 30",
    "*read_help_dialog*help_window*text_window*columns: 80",
    nullptr,
};

} // namespace

application::application(std::vector<std::string>& arguments) {
    std::string name = "varquin";
    std::vector<char*> argv{name.data()};
    // These pointers lead into the caller's strings, which must stay unchanged until the remaining
    // ones are copied back below.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);

    // Makes Xt set the locale from the user's environment while it opens the display.
    XtSetLanguageProc(nullptr, nullptr, nullptr);
    toplevel_ =
        XtOpenApplication(&app_context_, "Varquin", nullptr, 0, &argc, argv.data(),
                          const_cast<String*>(fallback_resources), applicationShellWidgetClass, nullptr, 0);
    // Must follow the opening, which sets the locale. Otherwise a user's locale could turn the
    // decimal point into a comma when numbers are read and written.
    std::setlocale(LC_NUMERIC, "C");
    // Xt has closed the gaps in argv and lowered argc: "-iconic" and "a.par" leave argc at 2, and
    // "a.par" alone is returned.
    arguments = std::vector<std::string>(argv.begin() + 1, argv.begin() + argc);
    main_window_ = create(XmCreateMainWindow, toplevel_, "main_window");

    const auto idle = [](XtPointer client) {
        const auto& self = *static_cast<application*>(client);
        for (const action& handler : self.idle_handlers_)
            handler();
        // Requests made by the handlers would otherwise sit in Xlib's buffer while Xt waits.
        XFlush(self.display());
    };
    // The hook keeps this pointer, so the object must stay where it is.
    XtAppAddBlockHook(app_context_, idle, this);
}

void application::show_window() {
    // Shared with the event handler, which stays on the widget after this function has returned.
    auto mapped = std::make_shared<bool>(false);
    // Registered before the window is realised, so that its MapNotify cannot be missed.
    on_event(toplevel_, StructureNotifyMask,
             [mapped](const XEvent& event) { *mapped |= event.type == MapNotify; });
    XtRealizeWidget(toplevel_);
    run_until([&] { return *mapped; });
}

void application::dispatch_next_event() {
    // Unlike XtAppProcessEvent, this is not starved by a timer that is always due.
    XEvent event;
    XtAppNextEvent(app_context_, &event);
    XtDispatchEvent(&event);
}

void application::run() {
    while (true) {
        dispatch_next_event();
        retired_.clear();
    }
}

void application::run_until(const std::function<bool()>& done) {
    // The condition is tested between X events, so a change made by a timer is noticed after the
    // next event.
    while (!done())
        dispatch_next_event();
}

void application::set_cursor(unsigned shape) {
    Cursor& cursor = cursors_[shape];
    // Each shape is created once and then reused. The window must be realised before it can be
    // given a cursor.
    if (cursor == None)
        cursor = XCreateFontCursor(display(), shape);
    XDefineCursor(display(), XtWindow(toplevel_), cursor);
    XFlush(display());
}

void application::read_help(int topic) const {
    if (help_viewer)
        help_viewer(topic);
}

} // namespace varquin
