// Numbers as they are stored in files: fixed widths, little-endian, IEEE reals.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace varquin {

using bytes = std::vector<std::uint8_t>;

template <class Number>
void append_number(bytes& out, Number value) {
    static_assert(std::is_arithmetic_v<Number>);
    auto stored = std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(stored);
    for (const std::uint8_t byte : stored)
        out.push_back(byte);
}

// Reads numbers in turn. Past the end it gives 0 and remembers that it failed, so one check at the end
// serves.
class byte_reader {
public:
    explicit byte_reader(std::span<const std::uint8_t> data) : rest_(data) {}

    template <class Number>
    Number read() {
        static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>);
        std::array<std::uint8_t, sizeof(Number)> stored{};
        std::ranges::copy(take(stored.size()), stored.begin());
        if constexpr (std::endian::native == std::endian::big)
            std::ranges::reverse(stored);
        return std::bit_cast<Number>(stored);
    }

    // The next `count` bytes, or none when fewer are left.
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > rest_.size()) {
            failed_ = true;
            rest_ = {};
            return {};
        }
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    std::size_t remaining() const { return rest_.size(); }
    bool failed() const { return failed_; }

private:
    std::span<const std::uint8_t> rest_;
    bool failed_ = false;
};

} // namespace varquin
