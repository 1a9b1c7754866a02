// The julibrot types: a solid of Julia sets, stacked along a line of constants and seen in perspective.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_status julibrot_calc_float(calculation& calc);
image_status julibrot_calc_fixed(calculation& calc);

} // namespace varquin
