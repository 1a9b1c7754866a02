/*
 * Converts between 8-bit RGB and an HSV in integers: six hue sextants of 3840 steps, saturation up
 * to 65535 and value as the largest component times 256.
 */
#include "threed/hsv.h"

#include <algorithm>

namespace varquin {
namespace {

constexpr unsigned sextant = 3840;

} // namespace

hsv rgb_to_hsv(rgb color) {
    const auto [low, high] = std::minmax<unsigned>({color.red, color.green, color.blue});
    const unsigned range = high - low;
    // Grey has no hue, and leaving here also keeps the divisions by `range` and `high` from
    // dividing by zero.
    if (range == 0)
        return {0, 0, high * 256};

    // For (255, 128, 0), green lacks 127 * 3840 / 255 = 1912, so the hue is 3840 - 1912 = 1928.
    const auto lack = [&, high = high](unsigned component) { return (high - component) * sextant / range; };
    unsigned hue = 0;
    if (color.blue == high)
        hue = color.red == low ? 3 * sextant + lack(color.green) : 5 * sextant - lack(color.red);
    else if (color.green == high)
        hue = color.blue == low ? sextant + lack(color.red) : 3 * sextant - lack(color.blue);
    else
        hue = color.green == low ? 5 * sextant + lack(color.blue) : sextant - lack(color.green);
    return {hue, range * 65536 / high - 1, high * 256};
}

rgb hsv_to_rgb(hsv color) {
    const unsigned within = color.hue % sextant;
    const auto faded = [&](unsigned share) {
        // The product stays below 2^32 for saturations and values up to 65535.
        return (65535 - color.saturation * share / sextant) * color.value / 65280;
    };
    const auto byte = [](unsigned wide) { return static_cast<std::uint8_t>(wide / 256); };
    const std::uint8_t high = byte(color.value);
    const std::uint8_t low = byte(faded(sextant));
    // The floor of 1 keeps the unsigned subtraction from wrapping at 0.
    const std::uint8_t falling = byte(std::max(faded(within), 1U) - 1);
    const std::uint8_t rising = byte(faded(sextant - within));
    // Pure red has hue 23040, or sextant 6, which the remainder brings back to 0.
    switch (color.hue / sextant % 6) {
    case 0: return {high, rising, low};
    case 1: return {falling, high, low};
    case 2: return {low, high, rising};
    case 3: return {low, falling, high};
    case 4: return {rising, low, high};
    default: return {high, low, falling};
    }
}

} // namespace varquin
