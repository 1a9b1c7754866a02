// Fixed-point numbers: a 32-bit integer that holds a value times 2^shift. Results are truncated toward zero.
// One that does not fit saturates and sets the caller's `math_overflow`, which is never cleared here.
#pragma once

#include "base/complex.h"
#include "base/convert.h"

#include <cstdint>

namespace varquin {

using fixed = std::int32_t;

struct complex_fixed {
    fixed x = 0;
    fixed y = 0;

    bool operator==(const complex_fixed&) const = default;
};

// Brings a sum or other wide intermediate back to 32 bits.
constexpr fixed fixed_narrow(std::int64_t value, bool& math_overflow) {
    const fixed result = narrow(value);
    math_overflow |= result != value;
    return result;
}

// value / 2^shift, truncated toward zero.
constexpr std::int64_t scale_down(std::int64_t value, int shift) {
    return (value < 0 ? value + ((std::int64_t{1} << shift) - 1) : value) >> shift;
}

constexpr fixed fixed_multiply(fixed a, fixed b, int shift, bool& math_overflow) {
    return fixed_narrow(scale_down(std::int64_t{a} * b, shift), math_overflow);
}

constexpr fixed fixed_divide(fixed a, fixed b, int shift, bool& math_overflow) {
    if (b == 0) {
        math_overflow = true;
        return a < 0 ? INT32_MIN : INT32_MAX;
    }
    return fixed_narrow((std::int64_t{a} << shift) / b, math_overflow);
}

inline fixed to_fixed(double value, int shift) {
    return saturate<fixed>(value * static_cast<double>(std::int64_t{1} << shift));
}

inline complex_fixed to_fixed(complex_double z, int shift) {
    return {to_fixed(z.x, shift), to_fixed(z.y, shift)};
}

// Exact, since a double holds every 32-bit value.
constexpr double from_fixed(fixed value, int shift) {
    return value / static_cast<double>(std::int64_t{1} << shift);
}

constexpr complex_double from_fixed(complex_fixed z, int shift) {
    return {from_fixed(z.x, shift), from_fixed(z.y, shift)};
}

constexpr complex_fixed fixed_add(complex_fixed a, complex_fixed b, bool& math_overflow) {
    return {fixed_narrow(std::int64_t{a.x} + b.x, math_overflow),
            fixed_narrow(std::int64_t{a.y} + b.y, math_overflow)};
}

constexpr complex_fixed fixed_multiply(complex_fixed a, complex_fixed b, int shift, bool& math_overflow) {
    const auto product = [&](fixed p, fixed q) -> std::int64_t {
        return fixed_multiply(p, q, shift, math_overflow);
    };
    return {fixed_narrow(product(a.x, b.x) - product(a.y, b.y), math_overflow),
            fixed_narrow(product(a.x, b.y) + product(a.y, b.x), math_overflow)};
}

// The cross term 2xy is one product with a fraction bit less.
constexpr complex_fixed fixed_square(complex_fixed z, int shift, bool& math_overflow) {
    return {fixed_multiply(z.x, z.x, shift, math_overflow) - fixed_multiply(z.y, z.y, shift, math_overflow),
            fixed_multiply(z.x, z.y, shift - 1, math_overflow)};
}

// z^n for n >= 1. A result that underflows to exactly 0 counts as an overflow too.
complex_fixed fixed_complex_int_power(complex_fixed z, int n, int shift, bool& math_overflow);

// The natural logarithm with 16 fraction bits.
fixed float_log_fixed(float x);

// e^x in single precision, of x truncated to 16 fraction bits.
float float_exp(float x);

// The natural logarithm and the square root by way of the two functions above. The colourings that use them
// owe their exact band edges to this rounding.
float float_log(float x);
float float_sqrt(float x);

} // namespace varquin
