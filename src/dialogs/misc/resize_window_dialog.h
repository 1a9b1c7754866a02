// Misc > Resize window: giving the canvas an exact size.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_resize_main_window_dialog(workspace& work);

} // namespace varquin
