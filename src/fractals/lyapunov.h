// The type "lyapunov": how stable a population is whose growth rate alternates between the pixel's x and y.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_plan lyapunov_setup(calculation& calc);

} // namespace varquin
