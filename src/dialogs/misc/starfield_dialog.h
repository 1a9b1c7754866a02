// Misc > Create starfield.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_starfield_dialog(workspace& work);

} // namespace varquin
