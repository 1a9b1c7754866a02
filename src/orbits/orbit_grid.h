// The types that draw many short orbits, one from each point of a grid laid over the image.
#pragma once

#include "engine/calculation.h"

namespace varquin {

// The flow x' = -f(y), y' = f(x), where f(t) = sin(t + a fn1(bt)).
image_status dynamic_calc(calculation& calc);

// The orbits of z^2 + c that start at c.
image_status mandelcloud_calc(calculation& calc);

} // namespace varquin
