/*
 * Checks the matrix steps and the projection against vectors worked out by hand, in floating point
 * and in fixed point with 16 fraction bits.
 */
#include "threed/matrix.h"

#include <gmock/gmock.h>

namespace varquin {
namespace {

double distance(vector3 a, vector3 b) {
    return std::sqrt(dot_product(a - b, a - b));
}

TEST(matrix, steps_apply_in_the_order_in_which_they_were_added) {
    matrix m = identity_matrix();
    scale_matrix({2, 3, 4}, m);
    translate_matrix({1, 1, 1}, m);
    // Scaled to (2, 3, 4), then moved. The other order would give (4, 6, 8).
    EXPECT_EQ(vec_mat_mul({1, 1, 1}, m), (vector3{3, 4, 5}));

    const auto turned = [](vector3 v, int x, int y, int z) {
        matrix rotation = identity_matrix();
        rotate_matrix(x, y, z, rotation);
        return vec_mat_mul(v, rotation);
    };
    EXPECT_LT(distance(turned({0, 1, 0}, 90, 0, 0), {0, 0, -1}), 1e-6);
    EXPECT_LT(distance(turned({1, 0, 0}, 0, 90, 0), {0, 0, 1}), 1e-6);
    EXPECT_LT(distance(turned({1, 0, 0}, 0, 0, 90), {0, -1, 0}), 1e-6);
    // About x, y and then z it passes through (0, 0, -1) and (1, 0, 0); the reverse order would
    // bring it back to (0, 1, 0).
    EXPECT_LT(distance(turned({0, 1, 0}, 90, 90, 90), {0, -1, 0}), 1e-6);
}

TEST(matrix, perspective_draws_far_points_toward_the_viewer_in_both_arithmetics) {
    const vector3 viewer{320, 240, -480};
    const vector3 bad{-10000, -10000, -10000};
    // The second point is 960 from the viewer, twice as far as the plane z = 0, so its offsets of
    // 100 shrink to 50. The third is at the viewer's own depth and cannot be projected.
    for (const auto& [from, to] : {std::pair<vector3, vector3>{{420, 240, 0}, {420, 240, 0}},
                                   {{420, 140, 480}, {370, 190, 480}},
                                   {{420, 240, -480}, bad}}) {
        vector3 real = from;
        vector3_fixed whole = to_fixed(from, 16);
        bool math_overflow = false;
        EXPECT_EQ(perspective_project(real, viewer), to != bad);
        EXPECT_EQ(long_persp(whole, to_fixed(viewer, 16), 16, math_overflow), to != bad);
        EXPECT_EQ(real, to);
        EXPECT_LT(distance(from_fixed(whole, 16), to), 0.02);
        EXPECT_FALSE(math_overflow);
    }
}

TEST(matrix, a_fixed_point_sum_overflows_in_both_directions) {
    // The sum is twice x: 40000 either way is beyond the 32768 that a 32-bit number with 16
    // fraction bits can reach, and 20000 is not.
    for (const double x : {-20000.0, 10000.0, 20000.0}) {
        matrix m = identity_matrix();
        translate_matrix({x, 0, 0}, m);
        bool math_overflow = false;
        long_vec_mat_mul(to_fixed(vector3{x, 0, 0}, 16), to_fixed(m, 16), 16, math_overflow);
        EXPECT_EQ(math_overflow, x != 10000) << x;
    }
}

} // namespace
} // namespace varquin
