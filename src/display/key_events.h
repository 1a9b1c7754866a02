// Key events as the program sees them.
#pragma once

#include "image/host.h"

#include <X11/Intrinsic.h>

namespace varquin {

struct key_event {
    keysym key;
    bool pressed;

    // The modifiers as they are after the event.
    bool shift_down;
    bool control_down;
    bool meta_down;
};

key_event decode_key(XKeyEvent event);

// Takes the oldest waiting press of any of the program's windows, passing over those of modifier keys.
keysym take_key_press(Display* display);

// Has the main window and every window made after it report key presses to the program from the start. The
// toolkit asks for them only when it deals with a window's first focus event, which never comes for a notice
// that opens while a long job runs: the server would then drop the keys typed into it.
void report_key_presses_of_every_window(Widget toplevel);

} // namespace varquin
