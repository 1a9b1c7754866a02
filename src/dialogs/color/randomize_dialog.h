// Color > Randomize color palette.
#pragma once

#include "display/workspace.h"
#include "palette/random_palette.h"

#include <optional>

namespace varquin {

void randomize_palette_dialog(workspace& work);

// Has the dialog, if it is open, show the mode that the modifier keys choose in place of its own.
void sync_randmap_toggles(workspace& work, std::optional<ramp_mode> held_mode);

} // namespace varquin
