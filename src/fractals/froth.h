// The frothy basins: a quadratic map whose orbits fall onto three or six line segments.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_plan frothy_basin_setup(calculation& calc);

} // namespace varquin
