/*
 * Powers by repeated squaring, and a logarithm and an exponential that pass through 16 fraction
 * bits, from which the square root is built as e^(ln x / 2).
 */
#include "base/fixed_point.h"

#include <cmath>
#include <numbers>

namespace varquin {

// For n = 5 `power` starts as z, passes over z^2 and takes in z^4. An overflow ends the loop, and
// the value returned is then unfinished.
complex_fixed fixed_complex_int_power(complex_fixed z, int n, int shift, bool& math_overflow) {
    bool overflow = false;
    complex_fixed power = n & 1 ? z : complex_fixed{1 << shift, 0};
    while ((n >>= 1) > 0) {
        z = fixed_square(z, shift, overflow);
        if (overflow)
            break;
        if (n & 1)
            power = fixed_multiply(power, z, shift, overflow);
    }
    math_overflow |= overflow || power == complex_fixed{};
    return power;
}

fixed float_log_fixed(float x) {
    // The logarithm of 0 saturates to -32768, and that of a negative number gives 0.
    return to_fixed(std::log(static_cast<double>(x)), 16);
}

float float_exp(float x) {
    // Scaling by a power of two leaves about 24 bits before the point, and the rest is cut off.
    const int shift = 23 - saturate<std::int16_t>(x / std::numbers::ln2);
    const double scaled = std::ldexp(std::exp(from_fixed(to_fixed(x, 16), 16)), shift);
    return static_cast<float>(std::ldexp(std::trunc(scaled), -shift));
}

float float_log(float x) {
    return static_cast<float>(from_fixed(float_log_fixed(x), 16));
}

float float_sqrt(float x) {
    return float_exp(float_log(x) / 2);
}

} // namespace varquin
