// The dialogs that the palette editor opens. Each is returned, so that the editor can close it with itself.
#pragma once

#include "display/workspace.h"
#include "toolkit/dialog.h"

namespace varquin {

constexpr int palette_editor_help = 22;

dialog& stripe_width_dialog(workspace& work);
dialog& cycle_range_dialog(workspace& work);
dialog& gamma_dialog(workspace& work);
dialog& show_freestyle_dialog(workspace& work);

} // namespace varquin
