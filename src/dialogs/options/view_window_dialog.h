// Options > View window options: drawing the image smaller than the canvas.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_view_window_dialog(workspace& work);

} // namespace varquin
