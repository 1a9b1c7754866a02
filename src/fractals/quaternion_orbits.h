// One iteration of the four-component types. The value (a, b, c, d) is `old_z` followed by `orbit_temp`, and
// the constant is `orbit_constant` followed by parameters 3 and 4.
#pragma once

#include "engine/orbit.h"

namespace varquin {

inline bool four_components_escape(orbit_state& orbit, const image_constants& image) {
    const auto [c, d] = orbit.orbit_temp;
    orbit.z_magnitude = norm(orbit.old_z) + c * c + d * d;
    return orbit.z_magnitude > image.bailout_limit;
}

inline void add_quat_constant(complex_double front, complex_double back, orbit_state& orbit,
                              const image_constants& image) {
    orbit.old_z = orbit.new_z = front + orbit.orbit_constant;
    orbit.orbit_temp = back + image.complex_param2;
}

// q' = q^2 + k. The test comes before the step.
inline bool quaternion_orbit_float(orbit_state& orbit, const image_constants& image) {
    if (four_components_escape(orbit, image))
        return true;
    const auto [a, b] = orbit.old_z;
    const auto [c, d] = orbit.orbit_temp;
    add_quat_constant({a * a - b * b - c * c - d * d, 2 * a * b}, {2 * a * c, 2 * a * d}, orbit, image);
    return false;
}

// h' = fn1(h) + k. A hypercomplex number is a pair of complex ones, and a function acts on each by itself.
inline bool hypercomplex_orbit_float(orbit_state& orbit, const image_constants& image) {
    const auto [a, b] = orbit.old_z;
    const auto [c, d] = orbit.orbit_temp;
    const complex_double first = image.fn_routines[0]({a - d, b + c});
    const complex_double second = image.fn_routines[0]({a + d, b - c});
    add_quat_constant((first + second) / 2, complex_double{first.y - second.y, second.x - first.x} / 2, orbit,
                      image);
    return four_components_escape(orbit, image);
}

} // namespace varquin
