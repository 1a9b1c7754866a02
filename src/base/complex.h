// Complex numbers in double precision. Every product is written out, so that a picture does not depend on how
// a library rounds or treats infinities.
#pragma once

#include <cmath>

namespace varquin {

struct complex_double {
    double x = 0;
    double y = 0;

    bool operator==(const complex_double&) const = default;
};

constexpr complex_double operator+(complex_double a, complex_double b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr complex_double operator-(complex_double a, complex_double b) {
    return {a.x - b.x, a.y - b.y};
}

constexpr complex_double operator*(complex_double a, complex_double b) {
    return {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x};
}

constexpr complex_double operator+(complex_double z, double real) {
    return {z.x + real, z.y};
}

constexpr complex_double operator-(complex_double z, double real) {
    return {z.x - real, z.y};
}

constexpr complex_double operator*(complex_double z, double real) {
    return {z.x * real, z.y * real};
}

constexpr complex_double operator/(complex_double z, double real) {
    return {z.x / real, z.y / real};
}

constexpr complex_double conjugate(complex_double z) {
    return {z.x, -z.y};
}

// |z|^2.
constexpr double norm(complex_double z) {
    return z.x * z.x + z.y * z.y;
}

constexpr complex_double square(complex_double z) {
    return {z.x * z.x - z.y * z.y, (z.x + z.x) * z.y};
}

// a / b, which is not finite when `norm(b)` is 0.
constexpr complex_double complex_divide(complex_double a, complex_double b) {
    return conjugate(b) / norm(b) * a;
}

inline complex_double complex_exp(complex_double z) {
    return complex_double{std::cos(z.y), std::sin(z.y)} * std::exp(z.x);
}

inline complex_double complex_log(complex_double z) {
    return {std::log(std::sqrt(norm(z))), std::atan2(z.y, z.x)};
}

// The principal value of z^w.
inline complex_double complex_power(complex_double z, complex_double w) {
    const complex_double exponent = w * complex_log(z);
    return exponent.x < -690 ? complex_double{} : complex_exp(exponent);
}

// 1 / z, with a value beyond every bailout in place of 1 / 0.
constexpr complex_double reciprocal_or_huge(complex_double z) {
    const double modulus = norm(z);
    return modulus == 0 ? complex_double{1e10, 1e10} : conjugate(z) / modulus;
}

// z^n by repeated squaring.
constexpr complex_double complex_int_power(complex_double z, int n) {
    unsigned bits = n < 0 ? 0U - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    complex_double power = bits & 1 ? z : complex_double{1, 0};
    while (bits >>= 1) {
        z = square(z);
        if (bits & 1)
            power = z * power;
    }
    return n < 0 ? reciprocal_or_huge(power) : power;
}

} // namespace varquin
