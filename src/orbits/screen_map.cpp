/*
 * Finds the six coefficients of an affine map from three corners of the view and the pixels they
 * must land on. Each output axis is a separate system of three linear equations over the same
 * corner matrix, solved by determinants.
 */
#include "orbits/screen_map.h"

#include <array>
#include <cmath>
#include <limits>

namespace varquin {
namespace {

using triple = std::array<double, 3>;
using matrix_3x3 = std::array<triple, 3>;

double determinant_3x3(const matrix_3x3& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Cramer's rule, for a matrix that is not singular.
triple solve_3x3(const matrix_3x3& m, const triple& right_side) {
    triple solution{};
    for (int column = 0; column < 3; ++column) {
        matrix_3x3 replaced = m;
        for (int row = 0; row < 3; ++row)
            replaced[row][column] = right_side[row];
        solution[column] = determinant_3x3(replaced) / determinant_3x3(m);
    }
    return solution;
}

} // namespace

std::optional<screen_map> setup_screen_conversion(const view_corners& view, extent size) {
    const matrix_3x3 corners = {{{view.corner_xmin, view.corner_ymax, 1},
                                 {view.corner_x3rd, view.corner_y3rd, 1},
                                 {view.corner_xmax, view.corner_ymin, 1}}};
    // The determinant is twice the area of the corners' triangle. This test must come first,
    // because solve_3x3 divides by it.
    if (std::abs(determinant_3x3(corners)) < std::numeric_limits<double>::epsilon())
        return std::nullopt;
    // Top-left, third and bottom-right corner go to columns 0, 0 and width - 1, and below to rows
    // 0, height - 1 and height - 1.
    const auto [a, b, e] = solve_3x3(corners, {0, 0, size.width - 1.0});
    const auto [c, d, f] = solve_3x3(corners, {0, size.height - 1.0, size.height - 1.0});
    return screen_map{a, b, e, c, d, f};
}

} // namespace varquin
