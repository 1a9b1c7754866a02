/*
 * Draws Julia sets by going backwards from point to point, and checks that the pixels lie on the
 * set and cover it. For c = 0 the set is the unit circle, so most tests measure radius and angle
 * through degrees_covered. The tree methods end by themselves, while the random walks go on until
 * a key is pressed and depend on the seed.
 */
#include "orbit_points.h"

#include <fmt/core.h>

#include <complex>
#include <numbers>

namespace varquin {
namespace {

// Checks that all but so many stray pixels are on the unit circle, and gives the whole degrees that they
// cover.
std::size_t degrees_covered(const picture& image, double radius, int strays) {
    std::set<int> degrees;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            // Puts the origin at pixel (319, 239) of a 640 x 480 image, where the centre of the
            // view is drawn.
            const std::complex<double> z(x + 1 - image.size.width / 2.0, y + 1 - image.size.height / 2.0);
            // A pixel may be one off the radius. Adding 360 before the remainder keeps the degrees
            // from 0 to 359: -90 becomes 270.
            if (image(x, y) != 0 && std::abs(abs(z) - radius) <= 1)
                degrees.insert(static_cast<int>(arg(z) * 180 / std::numbers::pi + 360) % 360);
            else if (image(x, y) != 0)
                --strays;
        }
    }
    EXPECT_GE(strays, 0);
    return degrees.size();
}

TEST(inverse_julia, the_tree_of_preimages_of_z_squared_fills_the_unit_circle) {
    for (const char* arithmetic : {"yes", "no"}) {
        for (const char* method : {"breadth/left", "depth/left", "depth/right"}) {
            const std::string options =
                fmt::format("type=julia_inverse params=0/0/4 float={} miim={}", arithmetic, method);
            SCOPED_TRACE(options);
            test_program program(options);
            const picture image = program.draw();
            EXPECT_EQ(program.status(), image_status::complete);
            // The one stray pixel is the centre, checked below.
            EXPECT_EQ(degrees_covered(image, 159.7, 1), 360U);
            EXPECT_NEAR(drawn_pixels(image), 1200, 100);
            EXPECT_EQ(image(319, 239), 4); // the other fixed point
        }
    }
}

TEST(inverse_julia, fixed_point_reaches_the_whole_of_a_large_image) {
    EXPECT_EQ(degrees_covered(draw("type=julia_inverse params=0/0/2 float=no", {1600, 1200}), 399.7, 1),
              360U);
}

TEST(inverse_julia, the_hits_per_pixel_are_limited) {
    // A pixel holds its number of hits. The third parameter limits it and is itself kept within 1
    // to 255, the range of a visible colour.
    for (const auto& [wanted, highest] : {std::pair{0, 1}, {3, 3}, {1000, 255}}) {
        const picture image = draw(fmt::format("type=julia_inverse params=-.11/.6557/{}", wanted), {80, 60});
        EXPECT_EQ(*image.colors().rbegin(), highest);
    }
}

TEST(inverse_julia, a_random_path_follows_its_seed_until_a_key_stops_it) {
    for (const char* arithmetic : {"yes", "no"}) {
        for (const char* method : {"walk/left", "run/left", "run/left params=0/0/4/1"}) {
            // The third method brings a second params option with it, which replaces the first.
            // The string ends in "rseed=" so that each program can add its seed.
            const std::string options =
                fmt::format("type=julia_inverse params=0/0/4 float={} miim={} rseed=", arithmetic, method);
            SCOPED_TRACE(options);
            test_program program(options + "1");
            // The key has to end an endless path even with this set. The program below runs
            // without it and must give the same picture.
            program.state.keys.ignore_key_interrupts = true;
            const picture image = program.draw_until_key(60);
            EXPECT_EQ(program.status(), image_status::not_resumable);
            EXPECT_EQ(degrees_covered(image, 159.7, 8), 360U);
            EXPECT_EQ(test_program(options + "1").draw_until_key(60), image);
            EXPECT_NE(test_program(options + "2").draw_until_key(60), image);
        }
    }
}

TEST(inverse_julia, traces_the_edge_of_the_filled_set) {
    const std::string rabbit = " params=-.12/.74/4 corners=-1.6/1.6/-1.2/1.2";
    // With inside=0 the points that do not escape are 0, so that value passes the check below as
    // well as a late escape does.
    const picture filled = draw("type=julia passes=1 inside=0 maxiter=200" + rabbit, small_canvas);
    for (const std::string arithmetic : {"yes", "no"}) {
        const picture edge = draw("type=julia_inverse float=" + arithmetic + rabbit, small_canvas);
        EXPECT_GT(drawn_pixels(edge), 800);
        // So near to the set, a point does not escape at once.
        for (std::size_t i = 0; i < edge.pixels.size(); ++i)
            ASSERT_TRUE(edge.pixels[i] == 0 || filled.pixels[i] == 0 || filled.pixels[i] > 2);
    }
}

} // namespace
} // namespace varquin
