/*
 * Computes colour numbers from the point and the count at which an orbit stopped. The functions
 * work from their arguments, and only potential_color touches the canvas. The potential takes two
 * steps: a height with eight fraction bits is worked out first, then handed over in full and cut
 * down to a colour.
 */
#include "engine/colorings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace varquin {
namespace {

// One halving of the sector 0 to 2a: a point above the angle a is reflected to below it.
struct sector_fold {
    double tan_a;
    double cos_2a;
    double sin_2a;
};

sector_fold fold_at(double a) {
    return {std::tan(a), std::cos(2 * a), std::sin(2 * a)};
}

// The square root of the potential ln |z|^2 / 2^n.
double potential_root(double z_magnitude, int n, bool single_precision) {
    // Written as a negated comparison so that a magnitude that is not a number gives 0 too.
    if (n < 1 || !(z_magnitude > 1))
        return 0;
    if (single_precision) {
        const float potential = std::ldexp(float_log(static_cast<float>(z_magnitude)), -n);
        return potential > 0 ? float_sqrt(potential) : 0;
    }
    const double potential = std::ldexp(std::log(z_magnitude), -n);
    return potential > std::numeric_limits<float>::min() ? std::sqrt(potential) : 0;
}

} // namespace

int escape_point_color(outside_coloring outside, int count, complex_double z, int maxiter) {
    double color = count;
    switch (outside) {
    case outside_coloring::real: color = color + z.x + 7; break;
    case outside_coloring::imag: color = color + z.y + 7; break;
    case outside_coloring::mult: color = z.y == 0 ? color : color * z.x / z.y; break;
    case outside_coloring::summ: color = color + z.x + z.y; break;
    default: return count;
    }
    // For `mult` a count of 10 and z = (3, -1.5) make 10 * 3 / -1.5 = -20, which lies below 0 and
    // becomes colour 0, as does a result above maxiter.
    const int whole = truncate_or_zero(color);
    return whole < 0 || whole > maxiter ? 0 : whole;
}

// Traced for decomp 8 and z = (-1, 2): the negative x gives the bits 01, and |x| < |y| appends a
// 1, making 11. Undoing the Gray code gives 3 ^ 1 = 2, the sector from 90 to 135 degrees. From 16
// sectors on, each doubling adds one fold, up to all five at 256.
int decomposition_color(complex_double z, int decomp, int num_colors) {
    using std::numbers::pi;
    static const std::array folds = {fold_at(pi / 8), fold_at(pi / 16), fold_at(pi / 32), fold_at(pi / 64),
                                     fold_at(pi / 128)};

    // The point is folded into an ever narrower sector, and each fold gives one bit.
    int bits = (z.y < 0 ? 2 : 0) + (z.x < 0 ? 1 : 0);
    z = {std::abs(z.x), std::abs(z.y)};
    if (decomp >= 8) {
        bits = 2 * bits + (z.x < z.y ? 1 : 0);
        z = {std::max(z.x, z.y), std::min(z.x, z.y)};
    }
    const int sectors = decomp > 256 ? 128 : decomp;
    for (int level = 0; level < std::ssize(folds) && sectors >= 16 << level; ++level) {
        const auto [tan_a, cos_2a, sin_2a] = folds[level];
        bits *= 2;
        if (z.x * tan_a < z.y) {
            ++bits;
            z = {z.x * cos_2a + z.y * sin_2a, z.x * sin_2a - z.y * cos_2a};
        }
    }

    // Those bits are the Gray code of the sector's number.
    int color = 0;
    for (; bits != 0; bits >>= 1)
        color ^= bits;
    if (decomp == 2)
        color &= 1;
    // Adding 1 leaves colour 0 free, but 256 sectors in 256 colours need every number and stay at
    // 0 to 255.
    return decomp < num_colors ? color + 1 : color;
}

int continuous_potential(double z_magnitude, int iterations, const coloring_settings& coloring,
                         const image_constants& image) {
    double height = coloring.potential_max_color;
    if (iterations >= image.maxiter) {
        if (const auto inside = plain_color(coloring.inside))
            height = *inside;
    } else {
        const int n = narrow(std::int64_t{iterations} + 2);
        const double root = potential_root(z_magnitude, n, image.integer_math && n < 120);
        // The floor of 1 keeps escaped points off colour 0.
        height = std::max(static_cast<float>(height - coloring.potential_slope * root - 1), 1.0F);
    }
    return std::clamp(saturate(256 * height), 0, 256 * image.num_colors - 1);
}

int potential_color(int height, point pixel, pixel_canvas& canvas) {
    canvas.put_value(pixel.x, pixel.y, height);
    return height >> 8;
}

} // namespace varquin
