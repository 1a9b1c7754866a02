// Vectors, affine matrices and the perspective projection, in floating point and in fixed point.
#pragma once

#include "base/fixed_point.h"

#include <array>
#include <optional>

namespace varquin {

template <class Number>
struct basic_vector3 {
    Number x = 0;
    Number y = 0;
    Number z = 0;

    bool operator==(const basic_vector3&) const = default;
};

using vector3 = basic_vector3<double>;
using vector3_fixed = basic_vector3<fixed>;

// m[row][column]. A point is the row (x, y, z, 1) and is multiplied from the left, so row 3 translates.
using matrix = std::array<std::array<double, 4>, 4>;
using matrix_fixed = std::array<std::array<fixed, 4>, 4>;

// Every coordinate of a point that cannot be projected.
constexpr int bad_point_value = -10000;

// Stored pictures owe their exact pixels to this value of a radian.
constexpr double radians(double degrees) {
    return degrees / 57.29577;
}

constexpr vector3 operator+(vector3 a, vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr vector3 operator-(vector3 a, vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr vector3 operator*(vector3 v, double factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}
constexpr vector3 operator/(vector3 v, double divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

constexpr double dot_product(vector3 a, vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr vector3 cross_product(vector3 a, vector3 b) {
    return {a.y * b.z - b.y * a.z, b.x * a.z - a.x * b.z, a.x * b.y - b.x * a.y};
}

// Nothing when the squared length is outside the range of normal single-precision numbers.
std::optional<vector3> normalize_vector(vector3 v);

constexpr matrix identity_matrix() {
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

matrix mat_mul(const matrix& a, const matrix& b);

// Each of these adds a step to the end of what `m` does. Angles are in radians.
void scale_matrix(vector3 factors, matrix& m);
void x_rot_matrix(double angle, matrix& m);
void y_rot_matrix(double angle, matrix& m);
void z_rot_matrix(double angle, matrix& m);
void translate_matrix(vector3 offset, matrix& m);

// The rotations about x, y and z in turn, in degrees.
void rotate_matrix(int x_rotation, int y_rotation, int z_rotation, matrix& m);

constexpr vector3 vec_mat_mul(vector3 v, const matrix& m) {
    const auto column = [&](int j) { return v.x * m[0][j] + v.y * m[1][j] + v.z * m[2][j] + m[3][j]; };
    return {column(0), column(1), column(2)};
}

// Moves x and y to where the line from the viewer, who stands at a negative z, meets the plane z = 0.
// False for a point that is not in front of the viewer, which becomes the bad point.
constexpr bool perspective_project(vector3& v, vector3 view_vector) {
    const double depth = view_vector.z - v.z;
    if (depth >= 0) {
        v = {bad_point_value, bad_point_value, bad_point_value};
        return false;
    }
    v.x = (view_vector.z * v.x - view_vector.x * v.z) / depth;
    v.y = (view_vector.z * v.y - view_vector.y * v.z) / depth;
    return true;
}

matrix_fixed to_fixed(const matrix& m, int shift);

inline vector3_fixed to_fixed(vector3 v, int shift) {
    return {to_fixed(v.x, shift), to_fixed(v.y, shift), to_fixed(v.z, shift)};
}

constexpr vector3 from_fixed(vector3_fixed v, int shift) {
    return {from_fixed(v.x, shift), from_fixed(v.y, shift), from_fixed(v.z, shift)};
}

// `vec_mat_mul` and `perspective_project` in fixed point.
vector3_fixed long_vec_mat_mul(vector3_fixed v, const matrix_fixed& m, int shift, bool& math_overflow);
bool long_persp(vector3_fixed& v, vector3_fixed view_vector, int shift, bool& math_overflow);

} // namespace varquin
