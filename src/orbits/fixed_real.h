// A fixed-point number with the operators of a double, so that one formula serves both arithmetics.
#pragma once

#include "base/fixed_point.h"

#include <type_traits>

namespace varquin {

// An overflow saturates, and marks every result that depends on it, as an infinity would.
class fixed_real {
public:
    static constexpr int shift = 16;

    constexpr fixed_real() = default;

    // A value out of range saturates without being marked.
    fixed_real(double value) : bits_(to_fixed(value, shift)) {}

    static constexpr fixed_real from_bits(std::int64_t bits, bool math_overflow = false) {
        fixed_real result;
        result.bits_ = fixed_narrow(bits, math_overflow);
        result.math_overflow_ = math_overflow;
        return result;
    }

    constexpr fixed bits() const { return bits_; }
    constexpr bool math_overflow() const { return math_overflow_; }
    constexpr explicit operator double() const { return from_fixed(bits_, shift); }

    friend constexpr fixed_real operator+(fixed_real a, fixed_real b) {
        return result_of(a, b, std::int64_t{a.bits_} + b.bits_);
    }
    friend constexpr fixed_real operator-(fixed_real a, fixed_real b) {
        return result_of(a, b, std::int64_t{a.bits_} - b.bits_);
    }
    friend constexpr fixed_real operator*(fixed_real a, fixed_real b) {
        return result_of(a, b, scale_down(std::int64_t{a.bits_} * b.bits_, shift));
    }
    friend constexpr fixed_real operator/(fixed_real a, int divisor) {
        return from_bits(std::int64_t{a.bits_} / divisor, a.math_overflow_);
    }
    friend constexpr fixed_real operator-(fixed_real a) { return fixed_real{} - a; }
    friend constexpr bool operator<(fixed_real a, fixed_real b) { return a.bits_ < b.bits_; }

private:
    static constexpr fixed_real result_of(fixed_real a, fixed_real b, std::int64_t bits) {
        return from_bits(bits, a.math_overflow_ || b.math_overflow_);
    }

    fixed bits_ = 0;
    bool math_overflow_ = false;
};

// `Real` stands for `double` or `fixed_real` throughout this folder.
template <class Real>
constexpr bool is_fixed_point = std::is_same_v<Real, fixed_real>;

} // namespace varquin
