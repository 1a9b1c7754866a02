// Panning by whole pixels keeps what is already calculated.
#pragma once

#include "explorer/explorer.h"

namespace varquin {

// Prepares for an image whose top-left pixel is the pixel `offset` of the present one. Where it can, it moves
// the pixels and leaves the uncovered strips as resume data; otherwise it flags the image for recalculation.
// False when the image is to stay where it is.
bool pan_or_recalculate(explorer& state, point offset);

} // namespace varquin
