// The program's colour tools, with the timer that makes the colours cycle.
#pragma once

#include "display/workspace.h"
#include "explorer/color_tools.h"

namespace varquin {

color_tools& color_tools_of(workspace& work);

} // namespace varquin
