// The phoenix types, whose step adds a multiple of the value before last.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_plan phoenix_setup(calculation& calc);
image_plan mandphoenix_setup(calculation& calc);

} // namespace varquin
