// The "lsystem" type: a string that rules rewrite "order" times over, read as the commands of a turtle.
#pragma once

#include "engine/calculation.h"

namespace varquin {

// Reads the definition, measures the drawing, and draws it scaled to fit the image.
image_status lsystem_calc(calculation& calc);

} // namespace varquin
