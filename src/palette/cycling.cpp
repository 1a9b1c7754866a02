/*
 * Advances a palette by one rotation, optionally replacing the colour that is about to wrap round
 * with a random variation of its new neighbour.
 */
#include "palette/cycling.h"

#include "engine/random_numbers.h"
#include "palette/components.h"
#include "palette/random_palette.h"

#include <cstdlib>

namespace varquin {
namespace {

constexpr std::array cycle_band_lengths{2, 4, 8, 12, 16, 24, 32, 40};

rgb next_band_color(rgb neighbour, int band) {
    // Six bits scaled by the band length give a divisor from 1 to that length, so never 0. With a
    // divisor of 4, a component at 100 heading for 200 becomes 125.
    const int divisor = (((random_15_bits() >> 9) * cycle_band_lengths.at(band - 1)) >> 6) + 1;
    return mix_components(neighbour, random_color(),
                          [&](int near, int target) { return near + (target - near) / divisor; });
}

} // namespace

void cycle_colors(palette_state& colors, cycle_range range, const cycling_motion& motion, unsigned seed) {
    std::srand(seed);
    const auto [low, high] = usable_part(range, colors);
    // Nothing is replaced when the usable part is empty.
    if (motion.cycle_random_band > 0 && low <= high) {
        // The rotation carries the entry that leaves at one end round to the other.
        const bool downward = motion.cycle_direction > 0;
        // Must precede the rotation, which carries the new colour to the far end.
        colors.palette[downward ? low : high] =
            next_band_color(colors.palette[downward ? high : low], motion.cycle_random_band);
    }
    rotate_palette(colors, range, motion.cycle_direction);
}

} // namespace varquin
