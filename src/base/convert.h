// Conversions between number types that are defined for every input.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace varquin {

// The number that stands for an enumerator in files and options.
template <class Enum>
constexpr auto code_of(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

// Truncates toward zero. A value out of range gives the nearest end, and not-a-number gives 0.
template <std::signed_integral Int = int>
Int saturate(double value) {
    using limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(limits::max()))
        return limits::max();
    if (value <= static_cast<double>(limits::min()))
        return limits::min();
    return std::isnan(value) ? 0 : static_cast<Int>(value);
}

// The nearest 32-bit value.
constexpr std::int32_t narrow(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Truncates toward zero; anything that an int cannot hold gives 0. For colours, which have no nearest value.
inline int truncate_or_zero(double value) {
    return std::abs(value) < std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

} // namespace varquin
