// The dialog for the view of the 3-D types: rotation, perspective, shifts and stereo.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_three_d_options_dialog(workspace& work);

} // namespace varquin
