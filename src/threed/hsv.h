// Hue, saturation and value in integers, for shading a colour without changing its tint.
#pragma once

#include "image/colors.h"

namespace varquin {

struct hsv {
    unsigned hue = 0;        // 3840 to a sextant, from red over yellow to green
    unsigned saturation = 0; // up to 65535
    unsigned value = 0;      // 256 times the largest component

    bool operator==(const hsv&) const = default;
};

// There and back again may change a component by one.
hsv rgb_to_hsv(rgb color);
rgb hsv_to_rgb(hsv color);

} // namespace varquin
