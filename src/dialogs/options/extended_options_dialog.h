// Options > Extended options: potential, distance estimator, inversion, and the other less common settings.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_extended_options_dialog(workspace& work);

} // namespace varquin
