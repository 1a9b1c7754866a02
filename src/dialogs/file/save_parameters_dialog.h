// "Save Parameter Options": the comments of a new parameter entry, and whether it records the palette.
#pragma once

#include "display/workspace.h"

namespace varquin {

// Its Done writes the entry.
void save_parameters_dialog(workspace& work, const std::string& file_name, const std::string& entry_name);

} // namespace varquin
