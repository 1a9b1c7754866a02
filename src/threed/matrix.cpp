/*
 * Builds up affine matrices step by step, normalises vectors, and carries points through matrix
 * and perspective in fixed point. Points are row vectors, so each step is multiplied on the right
 * and acts after those already in the matrix. The fixed-point functions return a result even after
 * an overflow, so the caller has to look at the flag before using it.
 */
#include "threed/matrix.h"

#include <cfloat>
#include <cmath>

namespace varquin {
namespace {

// Turns axis `from` toward axis `to`.
void rotate_in_plane(int from, int to, double angle, matrix& m) {
    // For a row vector, 90 degrees carries the unit vector of `from` onto `to`: its row becomes
    // (cos, sin) = (0, 1).
    matrix rotation = identity_matrix();
    rotation[from][from] = rotation[to][to] = std::cos(angle);
    rotation[from][to] = std::sin(angle);
    rotation[to][from] = -std::sin(angle);
    m = mat_mul(m, rotation);
}

} // namespace

std::optional<vector3> normalize_vector(vector3 v) {
    const double squared_length = dot_product(v, v);
    // The negated test also turns away a squared length that is not a number, since that fails
    // both comparisons.
    if (!(squared_length >= FLT_MIN && squared_length <= FLT_MAX))
        return std::nullopt;
    return v / std::sqrt(squared_length);
}

matrix mat_mul(const matrix& a, const matrix& b) {
    matrix product{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k)
                product[row][column] += a[row][k] * b[k][column];
    return product;
}

void scale_matrix(vector3 factors, matrix& m) {
    m = mat_mul(m, {{{factors.x, 0, 0, 0}, {0, factors.y, 0, 0}, {0, 0, factors.z, 0}, {0, 0, 0, 1}}});
}

void x_rot_matrix(double angle, matrix& m) {
    rotate_in_plane(2, 1, angle, m);
}
void y_rot_matrix(double angle, matrix& m) {
    rotate_in_plane(0, 2, angle, m);
}
void z_rot_matrix(double angle, matrix& m) {
    rotate_in_plane(1, 0, angle, m);
}

void translate_matrix(vector3 offset, matrix& m) {
    matrix translation = identity_matrix();
    translation[3] = {offset.x, offset.y, offset.z, 1};
    m = mat_mul(m, translation);
}

// Rotations do not commute, so another order would give another picture for the same three angles.
void rotate_matrix(int x_rotation, int y_rotation, int z_rotation, matrix& m) {
    x_rot_matrix(radians(x_rotation), m);
    y_rot_matrix(radians(y_rotation), m);
    z_rot_matrix(radians(z_rotation), m);
}

matrix_fixed to_fixed(const matrix& m, int shift) {
    matrix_fixed result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result[row][column] = to_fixed(m[row][column], shift);
    return result;
}

vector3_fixed long_vec_mat_mul(vector3_fixed v, const matrix_fixed& m, int shift, bool& math_overflow) {
    const auto product = [&](fixed a, fixed b) -> std::int64_t {
        return fixed_multiply(a, b, shift, math_overflow);
    };
    const auto column = [&](int j) {
        // The offset in row 3 has the same scale as the shifted products, so it is added as it
        // stands, and the sum is narrowed once.
        return fixed_narrow(product(v.x, m[0][j]) + product(v.y, m[1][j]) + product(v.z, m[2][j]) + m[3][j],
                            math_overflow);
    };
    return {column(0), column(1), column(2)};
}

bool long_persp(vector3_fixed& v, vector3_fixed view_vector, int shift, bool& math_overflow) {
    // Past this test the difference of the two depths is negative, so it cannot be a divisor of
    // zero.
    if (view_vector.z >= v.z) {
        v = to_fixed(vector3{bad_point_value, bad_point_value, bad_point_value}, shift);
        return false;
    }
    // Dividing first keeps the products in range.
    const fixed depth = fixed_narrow(std::int64_t{view_vector.z} - v.z, math_overflow);
    const fixed shrink = fixed_divide(view_vector.z, depth, shift, math_overflow);
    // With the viewer at x 50, z -100 and a point at x 80, z 100, the depth is -200, `shrink` 0.5
    // and `slope` -0.25, so x becomes 40 + 25 = 65.
    const auto project = [&](fixed coordinate, fixed viewer) {
        const fixed slope = fixed_divide(viewer, depth, shift, math_overflow);
        const std::int64_t shrunk = fixed_multiply(coordinate, shrink, shift, math_overflow);
        return fixed_narrow(shrunk - fixed_multiply(slope, v.z, shift, math_overflow), math_overflow);
    };
    v.x = project(v.x, view_vector.x);
    v.y = project(v.y, view_vector.y);
    return true;
}

} // namespace varquin
