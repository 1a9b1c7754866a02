// "Select Parameters": the parameters, functions and bailout of the current type.
#pragma once

#include "display/workspace.h"

namespace varquin {

// The formula, IFS or L-system of such a type must be loaded first.
void show_type_param_dialog(workspace& work);

} // namespace varquin
