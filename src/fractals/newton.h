// The types that colour a pixel by how Newton's or Halley's method finds a root from there.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_plan newton_setup(calculation& calc);
image_plan newtbasin_setup(calculation& calc);
image_plan complex_newton_setup(calculation& calc);
image_plan complex_basin_setup(calculation& calc);
image_plan halley_setup(calculation& calc);

} // namespace varquin
