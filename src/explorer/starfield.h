// Turns the picture on the canvas into a field of stars, which crowd where its colour indices are high.
#pragma once

#include "explorer/explorer.h"

namespace varquin {

struct starfield_params {
    double density = 30;     // pixels per star
    double clumpiness = 100; // percent
    double dim_ratio = 5;    // of dim stars to bright ones

    bool operator==(const starfield_params&) const = default;
};

// Brings each of the values into 1 to 100 first. A key stops it; the status of the image stays as it is.
void make_starfield(explorer& state, starfield_params& params);

} // namespace varquin
