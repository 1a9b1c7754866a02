// The three dialogs of a julibrot, each of which leads to the next: the orbit type, its parameters, the
// viewer.
#pragma once

#include "display/workspace.h"

namespace varquin {

void select_orbit_type_dialog(workspace& work);

} // namespace varquin
