// Color > Load and Save color palette.
#pragma once

#include "display/workspace.h"

namespace varquin {

void load_map_dialog(workspace& work);
void save_palette_dialog(workspace& work);

} // namespace varquin
