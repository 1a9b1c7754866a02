// What it takes to run z^2 + c backwards: the preimages of z are the two square roots of z - c.
#pragma once

#include "base/fixed_point.h"

#include <array>

namespace varquin {

// The root whose real part is not negative. The fixed-point one needs at least 16 fraction bits.
complex_double complex_sqrt_float(complex_double z);
complex_fixed complex_sqrt_int(complex_fixed z, int shift);

// The solutions (1 + s) / 2 and (1 - s) / 2 of z^2 + c = z, where s is the root of 1 - 4c.
std::array<complex_double, 2> julia_fixed_points(complex_double c);

} // namespace varquin
