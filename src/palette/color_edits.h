// What the palette editor can do to a colour, and to a range of colours.
#pragma once

#include "image/colors.h"

#include <vector>

namespace varquin {

enum class color_edit { swap_red_green, swap_green_blue, swap_blue_red, invert, brighten, darken };

rgb edited(rgb color, color_edit edit);

enum class range_mode { inclusive, exclusive };

// The entries from `low` to `high`, or in exclusive mode all the others that are in use.
struct color_range {
    int low;
    int high;
    range_mode mode;
    int num_colors;

    bool contains(int index) const {
        return (index >= low && index <= high) == (mode == range_mode::inclusive);
    }
};

struct palette_entry {
    int index;
    rgb color;
};

// The entries that make a gradient between the colours at the two ends of the range, with `skip` entries left
// out after each. An exclusive gradient runs from the high end round the end of the palette to the low one.
std::vector<palette_entry> gradient_over(const color_range& range, const color_table& palette, int skip,
                                         double inverse_gamma);

} // namespace varquin
