// The type "test": the Mandelbrot set by the plainest means, to hold the engine's pictures against.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_status test_calc(calculation& calc);

} // namespace varquin
