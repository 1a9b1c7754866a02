// One step of colour cycling.
#pragma once

#include "image/colors.h"

namespace varquin {

struct cycling_motion {
    int cycle_direction = -1; // +1 moves the colours toward lower indices
    int cycle_interval_ms = 50;

    // 1 to 8 make each step bring in a new colour; the higher, the closer that stays to its neighbour.
    int cycle_random_band = 0;
};

// Rotates the range by one entry. Steps with the same seed head for the same random colour, which makes the
// bands.
void cycle_colors(palette_state& colors, cycle_range range, const cycling_motion& motion, unsigned seed);

} // namespace varquin
