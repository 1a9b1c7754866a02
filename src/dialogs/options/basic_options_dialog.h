// Options > Basic options: the calculation method, the iteration limit and the common colourings.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_basic_options_dialog(workspace& work);

} // namespace varquin
