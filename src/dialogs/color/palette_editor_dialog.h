// Color > Edit color palette.
#pragma once

#include "display/workspace.h"

namespace varquin {

void start_palette_editor(workspace& work);

} // namespace varquin
