// Zoom > Change zoom box color.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_zoom_color_dialog(workspace& work);

} // namespace varquin
