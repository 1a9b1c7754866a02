// Image > Set image refresh rate.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_refresh_rate_dialog(workspace& work);

} // namespace varquin
