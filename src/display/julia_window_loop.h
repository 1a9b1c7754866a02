// Gives the Julia and orbit window the pointer, the keys and the time to draw.
#pragma once

#include "display/workspace.h"
#include "explorer/julia_window.h"

namespace varquin {

// Returns when a key has closed the window. Until then the menus and dialogs get no keys and no clicks.
void run_julia_window(workspace& work, julia_window& window);

} // namespace varquin
