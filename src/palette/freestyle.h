// The brush of freestyle mode: a band of shades that is laid over the palette around the colour pointed at.
#pragma once

#include "image/colors.h"

#include <vector>

namespace varquin {

// As an endpoint: whatever colour lies at that end of the band.
constexpr int automatic_endpoint = -1;

struct freestyle_brush {
    int center_color = 255; // this and the endpoints are palette indices
    int left_endpoint = 0;
    int right_endpoint = 0;
    int range = 6;         // entries on each side of the centre
    int transparency = 50; // percent

    // Even the widest band does not meet itself round the end of the palette.
    int half_width(int num_colors) const;
};

// The palette entries that the band lies on.
struct band_place {
    struct entry {
        int index;
        int position; // in the band, whose centre is at the half-width
    };

    // From the band's start to its end. Without wraparound, what falls off the palette is left out.
    band_place(int center, int half_width, int num_colors, bool wraparound);

    std::vector<entry> entries;
};

// The 2 * half_width + 1 shades from near the left colour through the centre to near the right one.
std::vector<rgb> freestyle_transform(rgb left, rgb center, rgb right, int half_width, double inverse_gamma);

rgb overlaid(rgb base, rgb shade, int transparency);

} // namespace varquin
