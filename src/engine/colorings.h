// The ways to turn the end of an orbit into a colour, which the standard loop and the fast path share.
#pragma once

#include "engine/image_constants.h"
#include "image/pixel_canvas.h"

namespace varquin {

// The colour of a pixel caught in a cycle, when cycles are shown.
constexpr int cycle_color = 7;

// Epsilon cross: the colour for an orbit point very near an axis, otherwise 0.
inline int epsilon_cross_color(complex_double z) {
    return std::abs(z.x) < 0.01 ? 2 : std::abs(z.y) < 0.01 ? 6 : 0;
}

// The methods that mix the point `z` at which the orbit escaped into its count.
int escape_point_color(outside_coloring outside, int count, complex_double z, int maxiter);

// Binary decomposition: the number of the sector, out of `decomp`, that `z` lies in.
int decomposition_color(complex_double z, int decomp, int num_colors);

// A smooth height from the speed of escape, as a colour with eight fraction bits.
int continuous_potential(double z_magnitude, int iterations, const coloring_settings& coloring,
                         const image_constants& image);

// The colour of that height. A canvas that keeps 16-bit values is given the height itself.
int potential_color(int height, point pixel, pixel_canvas& canvas);

} // namespace varquin
