// Working on colours one component at a time.
#pragma once

#include "image/colors.h"

#include <cmath>

namespace varquin {

using component = std::uint8_t rgb::*;

// The colour whose every component is `mix` of the two colours' components.
template <class Mix>
rgb mix_components(rgb first, rgb second, Mix mix) {
    const auto mixed = [&](component part) {
        return static_cast<std::uint8_t>(mix(first.*part, second.*part));
    };
    return {mixed(&rgb::red), mixed(&rgb::green), mixed(&rgb::blue)};
}

// The colour `steps` steps along a gradient that gets from one colour to the other in `length` steps. The
// distance covered is truncated.
inline rgb shade_between(rgb from, rgb to, double steps, int length) {
    return mix_components(from, to, [&](int start, int end) {
        return start + static_cast<int>(steps * (static_cast<double>(end - start) / length));
    });
}

// The same with gamma: the steps are bent by a power curve that reaches the far colour at step `length` - 1.
inline rgb curved_shade_between(rgb from, rgb to, int steps, int length, double inverse_gamma) {
    if (steps == 0)
        return from;
    return shade_between(from, to, std::pow(steps / (length - 1.0), inverse_gamma) * length, length);
}

// Either of the two: without gamma the gradient is straight, and reaches the far colour at step `length`.
inline rgb gradient_shade(rgb from, rgb to, int steps, int length, double inverse_gamma) {
    return inverse_gamma == 1 ? shade_between(from, to, steps, length)
                              : curved_shade_between(from, to, steps, length, inverse_gamma);
}

} // namespace varquin
