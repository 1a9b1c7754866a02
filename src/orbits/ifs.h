// Draws the attractor of an iterated function system by the chaos game.
#pragma once

#include "engine/calculation.h"

namespace varquin {

// Reads the entry anew. It is the entry, not the type, that decides between the plane and space.
image_status ifs_calc(calculation& calc);

} // namespace varquin
