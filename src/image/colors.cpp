/*
 * Computes the start-up colours, picks the darkest and brightest entries, and rotates a range of
 * the palette after cutting it to the colours in use.
 */
#include "image/colors.h"

#include <algorithm>
#include <span>

namespace varquin {

color_table default_palette(int num_colors) {
    color_table palette;
    for (int i = 0; i < 256; ++i) {
        // For i = 5 this gives red 28, green 188 and blue 252.
        palette[i] = {static_cast<std::uint8_t>((i & 0xfc) | 0x1c),
                      static_cast<std::uint8_t>(((i + 16) & 0x1c) << 3 | 0x1c),
                      static_cast<std::uint8_t>(((i + 2) & 3) << 6 | 0x3c)};
    }
    palette[0] = {0, 0, 0};
    palette[1] = {255, 255, 255};
    if (num_colors > 2)
        palette[2] = {188, 255, 255};
    return palette;
}

special_colors find_special_colors(const palette_state& colors) {
    if (colors.num_colors == 2)
        return {0, 1};
    const auto in_use = std::span(colors.palette).first(colors.num_colors);
    const auto brightness = [](rgb color) { return color.red + color.green + color.blue; };
    const auto darkest = std::ranges::min_element(in_use, {}, brightness);
    const auto brightest = std::ranges::max_element(in_use, {}, brightness);
    // Ties go to the lowest index. If every colour in use is black, 15 stands in for the
    // brightest.
    return {static_cast<int>(darkest - in_use.begin()),
            brightness(*brightest) == 0 ? 15 : static_cast<int>(brightest - in_use.begin())};
}

cycle_range usable_part(cycle_range range, const palette_state& colors) {
    return {std::max(range.cyclerange, 0), std::min(range.cyclerange_high, colors.num_colors - 1)};
}

void rotate_palette(palette_state& colors, cycle_range range, int direction) {
    const auto [low, high] = usable_part(range, colors);
    if (colors.num_colors < 16 || direction == 0 || low >= high)
        return;
    // The early return leaves at least two entries here. For entries 1 to 4 and direction 1, the
    // colour of entry 2 moves to 1 and that of entry 1 wraps to 4.
    const auto moved = std::span(colors.palette).subspan(low, high - low + 1);
    std::rotate(moved.begin(), direction > 0 ? moved.begin() + 1 : moved.end() - 1, moved.end());
}

} // namespace varquin
