/*
 * Checks that aspect_ratio_crop changes the shape of a view without moving its centre or turning
 * its edges, first on an upright view with known corners and then on a skewed one.
 */
#include "settings/view.h"

#include <gmock/gmock.h>

#include <cmath>

namespace varquin {
namespace {

double length(complex_double z) {
    return std::hypot(z.x, z.y);
}

TEST(aspect_ratio_crop, keeps_the_middle_of_the_view_and_the_direction_of_its_edges) {
    EXPECT_EQ(
        [] {
            // The aspect is height over width: 3 / 4 is 0.75. To reach 1.0 the width shrinks from
            // 4 to 3 around the centre.
            view_corners view = upright_view(-2, 2, -1.5, 1.5);
            aspect_ratio_crop(view, 0.75, 1.0);
            return view;
        }(),
        upright_view(-1.5, 1.5, -1.5, 1.5));

    // A view that is turned and skewed.
    const view_corners turned = view_through({-1, 2}, {3, 0.5}, {0.2, -0.4});
    for (const float new_aspect : {0.5F, 2.0F}) {
        view_corners view = turned;
        const float old_aspect = static_cast<float>(length(down(turned)) / length(across(turned)));
        aspect_ratio_crop(view, old_aspect, new_aspect);
        EXPECT_NEAR(center_of(view).x, center_of(turned).x, 1e-12);
        EXPECT_NEAR(center_of(view).y, center_of(turned).y, 1e-12);
        EXPECT_NEAR(length(down(view)) / length(across(view)), new_aspect, 1e-6) << new_aspect;
        for (const auto edge : {across, down}) {
            const complex_double before = edge(turned);
            const complex_double after = edge(view);
            // A cross product of 0 means that the edge is still parallel to the old one.
            EXPECT_NEAR(before.x * after.y - before.y * after.x, 0, 1e-12);
            // An edge that was reversed or shrunk to nothing would pass the line above, but not
            // this one.
            EXPECT_GT(before.x * after.x + before.y * after.y, 0);
        }
    }
}

} // namespace
} // namespace varquin
