/*
 * Computes new colours for single palette entries and for ranges of them without changing the
 * palette itself. Single edits swap or shift components; a gradient comes back as a list of
 * entries and colours for the caller to apply.
 */
#include "palette/color_edits.h"

#include "palette/components.h"

#include <algorithm>

namespace varquin {

rgb edited(rgb color, color_edit edit) {
    constexpr rgb white{255, 255, 255};
    constexpr rgb notch{5, 5, 5};
    // The limits matter because mix_components narrows to eight bits: 253 + 5 would otherwise wrap
    // round to 2.
    const auto sum = [](int a, int b) { return std::min(a + b, 255); };
    const auto difference = [](int a, int b) { return std::max(a - b, 0); };
    const auto [red, green, blue] = color;
    switch (edit) {
    case color_edit::swap_red_green: return {green, red, blue};
    case color_edit::swap_green_blue: return {red, blue, green};
    case color_edit::swap_blue_red: return {blue, green, red};
    case color_edit::invert: return mix_components(white, color, difference);
    case color_edit::brighten: return mix_components(color, notch, sum);
    case color_edit::darken: return mix_components(color, notch, difference);
    }
    return color;
}

std::vector<palette_entry> gradient_over(const color_range& range, const color_table& palette, int skip,
                                         double inverse_gamma) {
    const bool inclusive = range.mode == range_mode::inclusive;
    const rgb from = palette[inclusive ? range.low : range.high];
    const rgb to = palette[inclusive ? range.high : range.low];
    // With 256 colours, low 10 and high 250, the exclusive length is 16: entries 251 to 255 and
    // then 0 to 10, the last of which gets the low end's own colour. An inclusive gradient stops
    // short of its high end, and is empty when both ends are equal.
    const int length = inclusive ? range.high - range.low : range.num_colors - (range.high - range.low);
    const auto shade = [&](int position) {
        // With skipped entries an exclusive position can pass the end, where the far colour is
        // used as it is.
        return position >= length ? to : gradient_shade(from, to, position, length, inverse_gamma);
    };

    const int step = skip + 1;
    std::vector<palette_entry> entries;
    int index = inclusive ? range.low : range.high + 1;
    for (int position = 0; position < length; position += step, index += step) {
        if (index >= range.num_colors)
            index = 0;
        // An exclusive gradient starts beside its first end, and so one step along.
        entries.push_back({index, shade(inclusive ? position : position + step)});
    }
    return entries;
}

} // namespace varquin
