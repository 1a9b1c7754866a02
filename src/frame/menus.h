// The whole menu bar as one table.
#pragma once

#include "display/workspace.h"
#include "toolkit/menu_bar.h"

namespace varquin {

std::vector<menu_entry> menu_table(workspace& work);

} // namespace varquin
