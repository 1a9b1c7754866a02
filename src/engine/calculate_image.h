// The engine's entry: calculates one image, or continues it.
#pragma once

#include "engine/calculation.h"

namespace varquin {

// Continues the image when its status is `resumable`, and otherwise starts it on what should be a blank
// canvas. It returns when the image is finished, refused or interrupted, with the status and the resume data
// set.
void calculate_image(calculation& calc);

} // namespace varquin
