// The two entries of the Parameters menu that lead to the dialogs of a fractal type.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_type_selection_dialog(workspace& work);

// Opens whatever edits the current type.
void show_current_parameters(workspace& work);

} // namespace varquin
