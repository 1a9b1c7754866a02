/*
 * Works out a band of colours around a centre entry and how it blends with what lies beneath.
 * Places and colours both run from 0 to twice the half width, so a place's position picks its
 * colour.
 */
#include "palette/freestyle.h"

#include "palette/components.h"

#include <algorithm>

namespace varquin {

int freestyle_brush::half_width(int num_colors) const {
    // For 256 colours at most 127, which makes 255 entries, so a wrapped band never meets itself.
    return std::min(range, num_colors / 2 - 1);
}

band_place::band_place(int center, int half_width, int num_colors, bool wraparound) {
    for (int position = 0; position <= 2 * half_width; ++position) {
        const int index = center - half_width + position;
        // Entries cut off still use up their position, which keeps the rest matched to their
        // colours.
        if (wraparound || (index >= 0 && index < num_colors))
            entries.push_back({(index + num_colors) % num_colors, position});
    }
}

std::vector<rgb> freestyle_transform(rgb left, rgb center, rgb right, int half_width, double inverse_gamma) {
    std::vector<rgb> band;
    // The extra 2 leaves the side colours just outside the band, and keeps the gradient's divisors
    // above zero for a half width of 0.
    for (int offset = -half_width; offset <= half_width; ++offset)
        band.push_back(gradient_shade(center, offset < 0 ? left : right, std::abs(offset), half_width + 2,
                                      inverse_gamma));
    return band;
}

rgb overlaid(rgb base, rgb shade, int transparency) {
    const float base_weight = static_cast<float>(transparency) / 100;
    const float shade_weight = static_cast<float>(100 - transparency) / 100;
    return mix_components(base, shade,
                          [&](float under, float over) { return base_weight * under + shade_weight * over; });
}

} // namespace varquin
