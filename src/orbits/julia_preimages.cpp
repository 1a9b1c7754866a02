#include "orbits/julia_preimages.h"

#include <cmath>

namespace varquin {

complex_double complex_sqrt_float(complex_double z) {
    const double angle = std::atan2(z.y, z.x) / 2;
    return complex_double{std::cos(angle), std::sin(angle)} * std::sqrt(std::sqrt(norm(z)));
}

complex_fixed complex_sqrt_int(complex_fixed z, int shift) {
    // The squares keep all their integer bits, so the root of every number is in range.
    const auto squared = [shift](std::int64_t value) { return scale_down(value * value, shift); };
    const double modulus_squared = std::ldexp(static_cast<double>(squared(z.x) + squared(z.y)), -shift);
    const fixed modulus = to_fixed(std::sqrt(std::sqrt(modulus_squared)), shift);

    // The angle, its cosine and its sine have 16 fraction bits.
    const double angle = from_fixed(to_fixed(std::atan2(z.y, z.x) / 2, 16), 16);
    const auto scaled = [modulus](double factor) {
        return narrow(scale_down(std::int64_t{to_fixed(factor, 16)} * modulus, 16));
    };
    return {scaled(std::cos(angle)), scaled(std::sin(angle))};
}

std::array<complex_double, 2> julia_fixed_points(complex_double c) {
    const complex_double s = complex_sqrt_float({1 - 4 * c.x, -4 * c.y});
    return {(s + 1) / 2, (complex_double{1, 0} - s) / 2};
}

} // namespace varquin
