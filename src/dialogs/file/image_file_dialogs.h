// The File menu's entries for loading and saving images.
#pragma once

#include "display/workspace.h"

#include <string>

namespace varquin {

void load_image_dialog(workspace& work);
void save_image_dialog(workspace& work);

// Loads the image, and has the window follow its size.
void load_image_file(workspace& work, const std::string& name);

} // namespace varquin
