// The File menu's two ways into a parameter file: a file box, then the list of the file's entries.
#pragma once

#include "display/workspace.h"

namespace varquin {

void load_parameter_file_dialog(workspace& work);
void save_parameter_file_dialog(workspace& work);

} // namespace varquin
