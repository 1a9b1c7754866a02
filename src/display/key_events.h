// Key events as the program sees them.
#pragma once

#include "image/host.h"

#include <X11/Xlib.h>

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

} // namespace varquin
