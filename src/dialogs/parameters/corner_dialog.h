// The corners of the view, or its centre and magnification.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_corner_param_dialog(workspace& work);

} // namespace varquin
