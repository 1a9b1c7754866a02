// Mirrors the picture together with its corners, so that it can be zoomed as it then stands.
#pragma once

#include "explorer/explorer.h"

namespace varquin {

enum class flip_mode {
    horizontal, // left and right change places
    vertical,   // top and bottom do
    both
};

// Or says why this picture cannot be flipped.
void flip_image(explorer& state, flip_mode mode);

} // namespace varquin
