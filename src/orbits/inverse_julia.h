// Draws the Julia set of z^2 + c by running the map backwards: the preimages of any point crowd onto the set.
#pragma once

#include "engine/calculation.h"

namespace varquin {

// In the arithmetic of the type's row, and by the method of the option "miim".
image_status inverse_julia_calc(calculation& calc);

} // namespace varquin
