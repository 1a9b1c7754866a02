#include "display/key_events.h"

#include <X11/StringDefs.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>

namespace varquin {
namespace {

void pass_over(Widget, XtPointer, XEvent*, Boolean*) {}

void report_key_presses(Widget widget) {
    // Only these are given the focus. The handler does nothing: the key poll takes the presses from the
    // queue, and while the program is idle the toolkit passes them on to the widget with the focus.
    if (XtIsWMShell(widget))
        XtAddEventHandler(widget, KeyPressMask, False, pass_over, nullptr);
}

} // namespace

key_event decode_key(XKeyEvent event) {
    KeySym key = NoSymbol;
    XLookupString(&event, nullptr, 0, &key, nullptr);
    const bool pressed = event.type == KeyPress;

    // X reports the modifiers as they were before the event.
    const auto is_down = [&](unsigned mask, std::initializer_list<KeySym> own_keys) {
        return std::ranges::count(own_keys, key) != 0 ? pressed : (event.state & mask) != 0;
    };
    return {key, pressed, is_down(ShiftMask, {XK_Shift_L, XK_Shift_R}),
            is_down(ControlMask, {XK_Control_L, XK_Control_R}),
            is_down(Mod1Mask, {XK_Meta_L, XK_Meta_R, XK_Alt_L, XK_Alt_R})};
}

keysym take_key_press(Display* display) {
    XEvent event;
    while (XCheckTypedEvent(display, KeyPress, &event)) {
        const keysym key = decode_key(event.xkey).key;
        if (key != NoSymbol && !IsModifierKey(key))
            return key;
    }
    return no_key;
}

void report_key_presses_of_every_window(Widget toplevel) {
    report_key_presses(toplevel);
    XtAddCallback(
        XtHooksOfDisplay(XtDisplay(toplevel)), XtNcreateHook,
        [](Widget, XtPointer, XtPointer call) {
            report_key_presses(static_cast<XtCreateHookData>(call)->widget);
        },
        nullptr);
}

} // namespace varquin
