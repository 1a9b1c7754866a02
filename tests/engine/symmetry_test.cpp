/*
 * Compares images drawn with mirroring against the same views drawn with symmetry=none, both for
 * views where a mirror is right and for ones where it would falsify the picture. Two further tests
 * go below whole images: one asks for the plot chosen for a given view, the other plots a single
 * pixel and reads back its mirrors.
 */
#include "engine/symmetry.h"
#include "support/harness.h"

namespace varquin {
namespace {

// Pixels are 1/64 apart and the axes run through pixels or midway between, so a mirror is exact.
constexpr extent grid_canvas{257, 193};

TEST(symmetry, mirroring_saves_work_and_does_not_change_the_picture) {
    for (const std::string view :
         {"corners=-2.5/1.5/-1.5/1.5", "corners=-2.5/1.5/-0.5/2.5", "corners=-2.5/1.5/-2.0078125/0.9921875",
          "type=julia", "type=julia corners=-1/3/-1/2", "type=julia corners=-2.5/1.5/-2/1",
          "type=barnsleym1 corners=-1.5/2.5/-1/2", "type=barnsleym2 corners=-2.5/1.5/0.25/3.25"}) {
        // On this canvas 4/256 and 3/192 both give 1/64. The lower edge -2.0078125 is 128.5 pixels
        // from 0, which puts that axis midway between two rows.
        test_program mirrored("passes=1 periodicity=no " + view, grid_canvas);
        test_program plain("passes=1 periodicity=no symmetry=none " + view, grid_canvas);
        EXPECT_GT(agreement(mirrored.draw(), plain.draw()), 0.995) << view;
        EXPECT_LT(mirrored.user.polls, plain.user.polls) << view;
    }
}

TEST(symmetry, no_mirror_is_used_where_it_would_be_false) {
    // Corners with a third point that is off the upright position give a skewed view, which has no
    // mirror along the pixel rows.
    for (const std::string view :
         {"type=julia corners=-1/1/0.2/1.7", "params=0.1/0.2", "initorbit=0.1/0.2", "outside=imag",
          "decomp=8", "invert=0.3/0.1/0.2", "type=julia invert=0.3/0.2/0", "corners=-2/1/-1/1/-1/-1.5",
          "type=barnsleyj3", "type=tetrate params=0/0.5", "type=julzpower params=0.3/0.6/3",
          "type=quorbmandelpwr function=flip", "type=manfn+zsqrd initorbit=0.1/0.2",
          "type=manzpower initorbit=0.1/0.2", "type=tetrate initorbit=0.1/0.2"})
        EXPECT_EQ(draw("passes=1 periodicity=no " + view, small_canvas),
                  draw("passes=1 periodicity=no symmetry=none " + view, small_canvas))
            << view;
}

TEST(symmetry, pi_symmetry_repeats_one_period_and_gives_way_in_a_very_wide_view) {
    // Pi is 40 columns here.
    const picture image = draw("type=circle symmetry=pi passes=1 corners=1/13.5/1/2", small_canvas);
    for (int col = 40; col < 160; ++col)
        ASSERT_EQ(image(col, 7), image(col - 40, 7));
    // Half a period apart the colours must differ, or a plain row would pass the loop above.
    EXPECT_NE(image(0, 7), image(20, 7));

    image_constants wide;
    wide.image_width = wide.image_height = 100;
    // A pixel is about 8 wide here, more than two periods of pi, so there is no period to repeat.
    wide.corners = {-400, 400, -1, 1, -400, -1};
    EXPECT_EQ(select_symmetry_plot(symmetry_code::pi, wide).mirror, mirroring::none);
}

TEST(symmetry, a_mirror_takes_a_basin_to_the_basin_of_the_mirrored_root) {
    pixel_canvas canvas({2, 2});
    const auto mirrors_of = [&](int color, basin_coloring basins) {
        symmetric_plotter({new_work(0, 1, 0, 1), 0, 0, mirroring::xy_axes, 0, basins}, canvas)
            .plot(0, 0, color);
        return picture_of(canvas).pixels;
    };
    // Of eight roots, the second lies at 45 degrees.
    EXPECT_THAT(mirrors_of(2, {8, false}), testing::ElementsAre(2, 4, 8, 6));
    // The 8 added to the root is kept: 9 is root 1 at 0 degrees, and its mirror at 180 degrees is
    // root 3, so 11.
    EXPECT_THAT(mirrors_of(9, {4, true}), testing::ElementsAre(9, 11, 9, 11));
    // Colours that stand for no root are copied unchanged.
    EXPECT_THAT(mirrors_of(0, {4, false}), testing::Each(0));
    EXPECT_THAT(mirrors_of(200, {4, true}), testing::Each(200));
}

} // namespace
} // namespace varquin
