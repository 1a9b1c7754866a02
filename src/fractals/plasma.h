// The type "plasma": clouds made by displacing midpoints at random.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_status plasma_calc(calculation& calc);

} // namespace varquin
