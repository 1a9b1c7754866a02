// One iteration of each classic escape-time type. z is `old_z`, c is `orbit_constant`, and true ends the
// orbit.
#pragma once

#include "engine/orbit.h"

#include <cmath>
#include <limits>

namespace varquin {

// z' = z^2 + c.
inline bool mandel_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = square(orbit.old_z) + orbit.orbit_constant;
    return float_bailout(orbit, image);
}

// z' = z^4 + c, where z^2 may already escape.
inline bool mandel4_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = square(orbit.old_z);
    return float_bailout(orbit, image) || mandel_orbit_float(orbit, image);
}

inline bool mandel4_orbit_int(orbit_state& orbit, const image_constants& image) {
    const auto squared = [&] {
        return fixed_square(orbit.old_z_fixed, image.fixed_shift, orbit.math_overflow);
    };
    return int_bailout(squared(), orbit, image) ||
           int_bailout(fixed_add(squared(), orbit.orbit_constant_fixed, orbit.math_overflow), orbit, image);
}

// z' = z^n + c.
inline bool z_power_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = complex_int_power(orbit.old_z, image.int_exponent) + orbit.orbit_constant;
    return float_bailout(orbit, image);
}

// z' = z^w + c, for the complex w of parameters 3 and 4.
inline bool complex_power_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = complex_power(orbit.old_z, image.complex_param2) + orbit.orbit_constant;
    return float_bailout(orbit, image);
}

// z' = z^n + z^z + c.
inline bool zz_power_orbit_float(orbit_state& orbit, const image_constants& image) {
    const complex_double z = orbit.old_z;
    orbit.new_z = complex_int_power(z, image.int_exponent) + (complex_power(z, z) + orbit.orbit_constant);
    return float_bailout(orbit, image);
}

// z' = k z^2 + c, where k is a power of the starting value or of c.
inline bool cscale_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = orbit.cscale_coefficient * square(orbit.old_z) + orbit.orbit_constant;
    return float_bailout(orbit, image);
}

inline bool cscale_orbit_int(orbit_state& orbit, const image_constants& image) {
    bool& overflow = orbit.math_overflow;
    const complex_fixed squared = fixed_square(orbit.old_z_fixed, image.fixed_shift, overflow);
    const complex_fixed scaled =
        fixed_multiply(orbit.cscale_coefficient_fixed, squared, image.fixed_shift, overflow);
    return int_bailout(fixed_add(scaled, orbit.orbit_constant_fixed, overflow), orbit, image);
}

// z' = k fn1(z) + c.
inline bool cscale_power_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = orbit.cscale_coefficient * image.fn_routines[0](orbit.old_z) + orbit.orbit_constant;
    return float_bailout(orbit, image);
}

// The step above with a slip in the product, which is what makes this type.
inline bool power_error_orbit_float(orbit_state& orbit, const image_constants& image) {
    const complex_double t = image.fn_routines[0](orbit.old_z);
    const complex_double k = orbit.cscale_coefficient;
    const double real = t.x * k.x - t.y * k.y;
    orbit.new_z = complex_double{real, k.y * real - t.y * k.x} + orbit.orbit_constant;
    return float_bailout(orbit, image);
}

// z' = c^z.
inline bool tetrate_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = complex_power(orbit.orbit_constant, orbit.old_z);
    return float_bailout(orbit, image);
}

// z' = c z (1 - z).
inline bool lambda_orbit_float(orbit_state& orbit, const image_constants& image) {
    const auto [x, y] = orbit.old_z;
    orbit.new_z = orbit.orbit_constant * complex_double{x - x * x + y * y, y - (x + x) * y};
    return float_bailout(orbit, image);
}

// z' = z^2 + c + the z before.
inline bool manowar_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = square(orbit.old_z) + orbit.orbit_temp + orbit.orbit_constant;
    orbit.orbit_temp = orbit.old_z;
    return float_bailout(orbit, image);
}

// z' = z^2 + c, where c itself drifts: c' = c/2 + z'.
inline bool spider_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = square(orbit.old_z) + orbit.orbit_temp;
    orbit.orbit_temp = orbit.orbit_temp / 2 + orbit.new_z;
    return float_bailout(orbit, image);
}

// Doubles z, and brings it back from the upper or else the right half of the unit square.
inline bool sierpinski_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = orbit.old_z * 2;
    if (orbit.old_z.y > 0.5)
        orbit.new_z.y -= 1;
    else if (orbit.old_z.x > 0.5)
        orbit.new_z.x -= 1;
    return float_bailout(orbit, image);
}

// z' = (z - 1) c in the right half plane, and (z + 1) c in the left.
inline bool barnsley1_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = (orbit.old_z + (orbit.old_z.x >= 0 ? -1 : 1)) * orbit.orbit_constant;
    return float_bailout(orbit, image);
}

// The same, with the halves told by the imaginary part of z c.
inline bool barnsley2_orbit_float(orbit_state& orbit, const image_constants& image) {
    const complex_double c = orbit.orbit_constant;
    orbit.new_z = (orbit.old_z + ((orbit.old_z * c).y >= 0 ? -1 : 1)) * c;
    return float_bailout(orbit, image);
}

// z' = z^2 - 1, plus c Re z in the left half plane.
inline bool barnsley3_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = square(orbit.old_z) - 1;
    if (orbit.old_z.x <= 0)
        orbit.new_z = orbit.new_z + orbit.orbit_constant * orbit.old_z.x;
    return float_bailout(orbit, image);
}

inline bool barnsley3_orbit_int(orbit_state& orbit, const image_constants& image) {
    const int shift = image.fixed_shift;
    bool& overflow = orbit.math_overflow;
    const complex_fixed z = orbit.old_z_fixed;
    complex_fixed next = fixed_add(fixed_square(z, shift, overflow), {-(1 << shift), 0}, overflow);
    if (z.x <= 0)
        next =
            fixed_add(next, fixed_multiply(orbit.orbit_constant_fixed, {z.x, 0}, shift, overflow), overflow);
    return int_bailout(next, orbit, image);
}

// With t = 2 - |z|^2: y' = t x and x' = t y'. It ends on the unit circle, or beyond the circle of radius √2.
inline bool unity_orbit_float(orbit_state& orbit, const image_constants& image) {
    const double radius_squared = norm(orbit.old_z);
    orbit.new_z.x = radius_squared;
    if (radius_squared > 2 || std::abs(radius_squared - 1) < image.min_step)
        return true;
    const double t = 2 - radius_squared;
    const double y = t * orbit.old_z.x;
    orbit.old_z = orbit.new_z = {t * y, y};
    return false;
}

// No iteration at all: the colour is a multiple of |z|^2, and the rings interfere with the pixel grid.
inline bool circle_orbit_float(orbit_state& orbit, const image_constants& image) {
    const double rings = norm(orbit.old_z) * image.complex_param1.x;
    orbit.color_iter = static_cast<int>(saturate<std::int64_t>(rings) & image.color_mask());
    return true;
}

// z' = (top / bottom)^2. A vanishing denominator ends the orbit.
inline bool magnet_step(complex_double top, complex_double bottom, orbit_state& orbit,
                        const image_constants& image) {
    if (norm(bottom) < std::numeric_limits<float>::min())
        return true;
    const auto [x, y] = top * conjugate(bottom) / norm(bottom);
    orbit.new_z = {(x - y) * (x + y), 2 * x * y};
    return float_bailout(orbit, image);
}

// z' = ((z^2 + c - 1) / (2z + c - 2))^2.
inline bool magnet1_orbit_float(orbit_state& orbit, const image_constants& image) {
    const complex_double z = orbit.old_z;
    const complex_double c = orbit.orbit_constant;
    return magnet_step(square(z) + c - 1, z * 2 + c - 2, orbit, image);
}

// z' = ((z^3 + 3(c - 1)z + (c - 1)(c - 2)) / (3z^2 + 3(c - 2)z + (c - 1)(c - 2) + 1))^2.
inline bool magnet2_orbit_float(orbit_state& orbit, const image_constants& image) {
    const complex_double z = orbit.old_z;
    const complex_double c = orbit.orbit_constant;
    const complex_double both = (c - 1) * (c - 2);
    return magnet_step((square(z) + (c - 1) * 3) * z + both, square(z) * 3 + (c - 2) * 3 * z + both + 1,
                       orbit, image);
}

} // namespace varquin
