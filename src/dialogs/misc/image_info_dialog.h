// Misc > Info about image.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_image_info_dialog(workspace& work);

} // namespace varquin
