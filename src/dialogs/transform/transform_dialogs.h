// The chain of dialogs that leads from an image file to its 3-D surface, in its order. Each one's Done opens
// the next that applies, and the last one draws.
#pragma once

#include "display/workspace.h"

namespace varquin {

void load_transform_dialog(workspace& work);
void show_three_d_params_dialog(workspace& work);
void show_three_d_fill_dialog(workspace& work);
void show_funny_glasses_dialog(workspace& work);
void show_check_mapfile_dialog(workspace& work);
void show_three_d_planar_dialog(workspace& work);
void show_light_source_dialog(workspace& work);
void show_check_tgafile_dialog(workspace& work);

// What follows once the fill is settled.
void continue_after_fill(workspace& work);

} // namespace varquin
