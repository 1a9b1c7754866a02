// One iteration of each type that is built on the selectable functions fn1 and fn2. z is `old_z`, c is
// `orbit_constant`, and true ends the orbit.
#pragma once

#include "engine/orbit.h"

#include <cmath>

namespace varquin {

// Beyond this real part, e^z is close to overflowing.
constexpr double exp_limit = 640;

// z' = fn1(z)^2.
inline bool sqr_fn_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = square(image.fn_routines[0](orbit.old_z));
    return float_bailout(orbit, image);
}

// z' = 1 / fn1(z)^2.
inline bool sqr_recip_fn_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.old_z = reciprocal_or_huge(image.fn_routines[0](orbit.old_z));
    orbit.new_z = square(orbit.old_z);
    return float_bailout(orbit, image);
}

// z' = fn1(z) fn2(z). Here and below, a partial result left in `old_z` is what the star-trail colouring goes
// on from after an escape.
inline bool fn_times_fn_orbit_float(orbit_state& orbit, const image_constants& image) {
    const complex_double first = image.fn_routines[0](orbit.old_z);
    orbit.old_z = image.fn_routines[1](orbit.old_z);
    orbit.new_z = first * orbit.old_z;
    return float_bailout(orbit, image);
}

// The coefficients p1 and p2 of a sum of two terms. Plain ones, 1 and ±1, need no complex product, which
// would turn an infinite term into not-a-number.
struct term_weights {
    complex_double p1;
    complex_double p2;
    bool plain = false;

    complex_double first(complex_double term) const { return plain ? term : p1 * term; }
    complex_double second(complex_double term) const { return plain ? term * p2.x : p2 * term; }
};

// z' = p1 fn1(z) + p2 fn2(z).
inline bool fn_plus_fn_orbit_float(const term_weights& weights, orbit_state& orbit,
                                   const image_constants& image) {
    const complex_double first = weights.first(image.fn_routines[0](orbit.old_z));
    orbit.old_z = weights.second(image.fn_routines[1](orbit.old_z));
    orbit.new_z = first + orbit.old_z;
    return float_bailout(orbit, image);
}

// z' = p1 fn1(z) + p2 z^2.
inline bool fn_plus_zsqr_julia_orbit(const term_weights& weights, orbit_state& orbit,
                                     const image_constants& image) {
    orbit.new_z = weights.first(image.fn_routines[0](orbit.old_z)) + weights.second(square(orbit.old_z));
    return float_bailout(orbit, image);
}

// z' = p1 fn1(z) z + p2 z.
inline bool fn_z_plus_z_orbit_float(const term_weights& weights, orbit_state& orbit,
                                    const image_constants& image) {
    const complex_double z = orbit.old_z;
    orbit.new_z = z * weights.first(image.fn_routines[0](z)) + weights.second(z);
    return float_bailout(orbit, image);
}

// z' = fn1(z^2).
inline bool fn_z_squared_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = image.fn_routines[0](square(orbit.old_z));
    return float_bailout(orbit, image);
}

// z' = z^2 + c + fn1(z).
inline bool fn_plus_zsqrd_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = square(orbit.old_z) + orbit.orbit_constant + image.fn_routines[0](orbit.old_z);
    return float_bailout(orbit, image);
}

// z' = e^z + c + fn1(z).
inline bool fn_plus_exp_orbit_float(orbit_state& orbit, const image_constants& image) {
    if (std::abs(orbit.old_z.x) >= exp_limit)
        return true;
    orbit.new_z = complex_exp(orbit.old_z) + orbit.orbit_constant + image.fn_routines[0](orbit.old_z);
    return float_bailout(orbit, image);
}

// z' = fn1(z) + p2 fn2(c), whose second term waits in `orbit_temp`.
inline bool fn_z_plus_fn_pix_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = image.fn_routines[0](orbit.old_z) + orbit.orbit_temp;
    return float_bailout(orbit, image);
}

// fn1(z) while |z|^2 is below parameter 3, and fn2(z) from there on.
inline complex_double fn_or_fn(complex_double z, const image_constants& image) {
    return image.fn_routines[norm(z) < image.complex_param2.x ? 0 : 1](z);
}

inline bool lambda_fn_or_fn_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.old_z = fn_or_fn(orbit.old_z, image);
    orbit.new_z = orbit.orbit_constant * orbit.old_z;
    return float_bailout(orbit, image);
}

inline bool julia_fn_or_fn_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.old_z = fn_or_fn(orbit.old_z, image);
    orbit.new_z = orbit.orbit_constant + orbit.old_z;
    return float_bailout(orbit, image);
}

// z' = c fn1(z), for a function that is periodic in x and so grows only with y.
inline bool lambdafn_orbit_periodic(orbit_state& orbit, const image_constants& image) {
    if (std::abs(orbit.old_z.y) >= image.bailout_root)
        return true;
    orbit.old_z = orbit.new_z = orbit.orbit_constant * image.fn_routines[0](orbit.old_z);
    return false;
}

// The same for any function: the orbit ends outside a square.
inline bool lambdafn_orbit_float(orbit_state& orbit, const image_constants& image) {
    return std::abs(orbit.old_z.x) >= image.bailout_root || lambdafn_orbit_periodic(orbit, image);
}

// z' = c e^z, which escapes to the right.
inline bool lambdafn_orbit_variant(orbit_state& orbit, const image_constants& image) {
    const auto [x, y] = orbit.old_z;
    if (std::abs(y) >= 1e8 || std::abs(x) >= exp_limit || (x >= image.bailout_limit && std::cos(y) >= 0))
        return true;
    orbit.old_z = orbit.new_z = orbit.orbit_constant * complex_exp(orbit.old_z);
    return false;
}

} // namespace varquin
