// Random palettes: ramps between random dark and bright colours, laid over the cycle range in segments.
#pragma once

#include "image/colors.h"

namespace varquin {

// How the range is cut into segments. The numbers are those of the function keys.
enum class palette_function {
    scatter = 0, // no ramps: every entry up to the end of the range gets a colour of its own
    one_segment = 1,
    two_segments = 2,
    segments_of_16 = 3,
    segments_of_8 = 4,
    random_largest = 5,
    random_large = 6,
    random_small = 7,
    random_smallest = 8,
};

// Which end of a segment is dark, and how it meets its neighbours.
enum class ramp_mode {
    block = 0,
    reverse = 1,
    alternate_darker = 2, // from here on every other segment runs the other way,
    alternate_brighter = 3,
    blend_darker = 4, // from here on each starts with the colour that the one before ended with,
    blend_brighter = 5,
    smooth_darker = 6, // and these end with the colour that they began with
    smooth_brighter = 7,
};

// Whether the last segment of the "darker" and of the "brighter" modes began with its bright end. The next
// palette carries on from there.
struct ramp_alternation {
    bool alternation_a = false;
    bool alternation_b = true;
};

struct palette_recipe {
    palette_function function;
    ramp_mode mode;
    double inverse_gamma = 1;
};

rgb random_color();

void make_random_palette(palette_state& colors, cycle_range range, const palette_recipe& recipe,
                         ramp_alternation& alternation);

} // namespace varquin
