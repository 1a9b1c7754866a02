// The popcorn types: one draws the orbit of every pixel, the other its escape time.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_status popcorn_calc(calculation& calc);
image_plan popcornjul_setup(calculation& calc);

} // namespace varquin
