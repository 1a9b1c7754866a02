// The image set-ups of the four-component types. Their formulas are in quaternion_orbits.h.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_plan quat_setup(calculation& calc);
image_plan quatjul_setup(calculation& calc);
image_plan hypercomplex_setup(calculation& calc);
image_plan hypercomplexj_setup(calculation& calc);

} // namespace varquin
