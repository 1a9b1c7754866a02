/*
 * Draws 3-D transforms of small synthetic height maps and checks the pixels on the canvas, and in
 * places the Targa file beside it. Each test writes "in.gif", then calls transformed(), which also
 * insists on a complete drawing without messages. Flat maps make geometry exact, since each
 * covered pixel should be 128 and the rest 0; hills and noise exercise shading and the two
 * arithmetics. Expected positions come from the canvas size and the options given in percent.
 */
#include "support/surfaces.h"

#include <cmath>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct surface : testing::Test {
    // A new directory for each test, so output numbering begins at fract001 every time.
    scratch_directory scratch;
};

// Needs "in.gif" in the current directory. The size is that of the canvas, which may differ from
// the file's.
picture transformed(const std::string& options, extent size = default_canvas_size) {
    transforming_program program(options, size);
    const picture drawn = program.draw();
    EXPECT_EQ(program.status(), image_status::complete) << options;
    EXPECT_THAT(program.user.messages, IsEmpty()) << options;
    return drawn;
}

// The starting values are inside out, so the first drawn pixel replaces all four; a blank picture
// leaves right below left.
struct bounds {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
};

bounds drawn_bounds(const picture& image) {
    bounds box;
    for (int y = 0; y < image.size.height; ++y)
        for (int x = 0; x < image.size.width; ++x)
            if (image(x, y) != 0)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
    return box;
}

// Allows for rounding at an edge.
auto near(int value) {
    return testing::AllOf(testing::Ge(value - 1), testing::Le(value + 1));
}

void write_hills(extent size = small_canvas) {
    // Heights run from 28 to 228, so no point of the surface is mistaken for the background 0.
    write_heights("in.gif", size, [](int x, int y) {
        return static_cast<int>(128 + 100 * std::sin(x / 17.0) * std::cos(y / 11.0));
    });
}

TEST_F(surface, seen_from_straight_above_it_is_the_picture_itself) {
    const picture source = noise(small_canvas);
    const std::vector<rgb> palette = varied_palette();
    write_with_giflib("in.gif", source, palette);
    for (const std::string arithmetic : {"float=yes", "float=no"})
        EXPECT_EQ(transformed("rotation=0/0/0 scalexyz=100/100 targa_out=yes " + arithmetic, small_canvas),
                  source);

    // The two files come from the floating-point and the fixed-point run, in that order.
    EXPECT_EQ(text_of("fract001.tga"), text_of("fract002.tga"));
    const true_color_picture targa = read_targa("fract001.tga");
    for (std::size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_LE(difference(targa.pixels.at(i), palette[source.pixels[i]]), 1) << i;
}

TEST_F(surface, a_filled_plane_is_a_parallelogram_without_holes) {
    write_flat("in.gif");
    for (const char* options :
         {"filltype=2", "filltype=3", "filltype=2 float=no", "filltype=2 preview=yes"}) {
        const picture drawn = transformed(options);
        // The left and right corners lie beyond the canvas, which cuts the box off at 0 and 639.
        EXPECT_THAT(drawn_bounds(drawn), FieldsAre(0, near(132), 639, near(348))) << options;
        // These rows keep the probes on the canvas: the left edge moves from 10 to 130, so left +
        // 501 is at most 631.
        for (int y = 170; y < 310; ++y) {
            // The left edge runs straight from column -22 at row 132 to column 164 at row 348. The
            // margins of three columns below allow for its rounding.
            const int left = -22 + (y - 132) * (164 + 22) / (348 - 132);
            ASSERT_EQ(drawn(left - 3, y) + drawn(left + 501, y), 0) << options;
            for (int x = left + 3; x < left + 495; ++x)
                ASSERT_EQ(drawn(x, y), 128) << options << ' ' << x << ' ' << y;
        }
    }
}

TEST_F(surface, each_fill_joins_the_points_in_its_own_way) {
    // Points ten pixels apart, from the top left corner.
    write_heights("in.gif", {5, 5}, [](int x, int) { return 100 + 30 * x; });
    const auto probe = [](const std::string& fill) {
        const picture drawn = transformed(
            "rotation=0/0/0 scalexyz=1000/1000 xyshift=450/-450 coarse=99 filltype=" + fill, {100, 100});
        // Probes are taken relative to the surface's own corner, so they do not depend on where
        // the shift puts it.
        const bounds box = drawn_bounds(drawn);
        const auto at = [&](int x, int y) { return drawn(box.left + x, box.top + y); };
        // A point of height 130, the middles of the gaps to its right and below it, and a place
        // inside the cell.
        return std::vector{at(10, 10), at(15, 10), at(10, 15), at(12, 17)};
    };
    EXPECT_THAT(probe("0"), ElementsAre(130, 0, 0, 0));
    // The line is drawn along the row in the colour of the point it leads to, and covers the point
    // it starts from.
    EXPECT_THAT(probe("1"), ElementsAre(160, 160, 0, 0));
    EXPECT_THAT(probe("3"), ElementsAre(130, 130, 130, 130));
    // Heights are interpolated here, so the colours lie between those of the neighbouring columns.
    EXPECT_THAT(probe("2"), testing::Each(testing::AllOf(testing::Gt(100), testing::Lt(160))));

    write_flat("in.gif", small_canvas);
    const picture grid = transformed("rotation=0/0/0 scalexyz=100/100 coarse=12 filltype=-1", small_canvas);
    EXPECT_THAT((std::vector{grid(11, 15), grid(15, 11), grid(15, 15)}), ElementsAre(128, 128, 0));

    // From the side, the surface is a line and the bars are a wall as high as half the colours.
    const bounds wall = drawn_bounds(transformed("rotation=90/0/0 roughness=25 filltype=4", small_canvas));
    // The bar is 25 percent of the height 128.
    EXPECT_THAT(wall.bottom - wall.top, near(32));
}

TEST_F(surface, light_darkens_the_targa_colours_and_haze_greys_the_far_rows) {
    write_flat("in.gif");
    const std::string lit = "rotation=0/0/0 targa_out=yes ";
    EXPECT_EQ(transformed(lit + "filltype=5")(320, 240), 86);
    // The number drawn on the canvas counts darkness: 86 leaves 255 - 86 = 169, and 200 * 169 /
    // 256 is 132. In the same way 156 leaves 99, which turns 200 into 77.
    EXPECT_EQ(read_targa("fract001.tga")(320, 240), (rgb{132, 101, 33}));
    EXPECT_EQ(transformed(lit + "filltype=6")(320, 240), 156);
    EXPECT_EQ(read_targa("fract002.tga")(320, 240), (rgb{77, 59, 19}));

    transformed(lit + "filltype=5 haze=50");
    const true_color_picture hazy = read_targa("fract003.tga");
    // Blue is the weakest component of the lit sand, 33, so greying shows there as a rise.
    EXPECT_GT(hazy(320, 30).blue, hazy(320, 240).blue);
    EXPECT_LE(difference(hazy(320, 450), {132, 101, 33}), 1);
}

TEST_F(surface, smoothing_evens_out_the_shades) {
    write_with_giflib("in.gif", noise(small_canvas, 8), varied_palette());
    const auto unevenness = [](const std::string& options) {
        const picture drawn = transformed("rotation=0/0/0 filltype=5 " + options, small_canvas);
        // The sum of the steps between neighbours along 80 columns of one row; an even shade gives
        // 0.
        int sum = 0;
        for (int x = 40; x < 120; ++x)
            sum += std::abs(drawn(x, 60) - drawn(x + 1, 60));
        return sum;
    };
    EXPECT_LT(5 * unevenness("smoothing=20"), unevenness("smoothing=0"));
}

TEST_F(surface, a_sphere_is_an_oval_that_is_brightest_toward_the_light) {
    write_flat("in.gif");
    const std::string sphere = "sphere=yes longitude=180/0 latitude=-90/90 radius=100 lightsource=1/1/1 ";
    EXPECT_THAT(drawn_bounds(transformed(sphere + "filltype=2")),
                FieldsAre(near(101), near(10), near(538), near(469)));

    const picture lit = transformed(sphere + "filltype=5");
    // A lower number is a brighter shade, so the upper right, toward the light, has the smallest.
    EXPECT_LT(lit(440, 120), std::min({lit(200, 120), lit(440, 360), lit(200, 360)}));
    EXPECT_EQ(transformed(sphere + "filltype=6 preview=yes showbox=yes"),
              transformed(sphere + "filltype=5 preview=yes showbox=yes"));
}

TEST_F(surface, fixed_point_agrees_with_floating_point_and_gives_way_when_it_overflows) {
    write_hills();
    for (const std::string view :
         {"perspective=150", "sphere=yes longitude=180/0 latitude=-90/90 perspective=300"})
        EXPECT_GT(agreement(transformed(view + " filltype=3 float=no", small_canvas),
                            transformed(view + " filltype=3", small_canvas)),
                  0.99)
            << view;
    for (const std::string view :
         {"perspective=900000", "perspective=79", "rotation=0/0/0 roughness=100000"}) {
        const picture exact = transformed(view + " filltype=3", small_canvas);
        // Guards the next comparison, which two nearly blank pictures would also pass.
        EXPECT_GT(exact.colors().size(), 50U) << view;
        // Equal to the last pixel, because after an overflow the picture is drawn in floating
        // point.
        EXPECT_EQ(transformed(view + " filltype=3 float=no", small_canvas), exact) << view;
    }
}

TEST_F(surface, water_transparency_and_jitter_act_on_the_colours) {
    write_heights("in.gif", small_canvas, [](int x, int) {
        // Four strips of 40 columns, with heights on either side of the waterline and of the
        // transparent range.
        return x < 40 ? 0 : x < 80 ? 3 : x < 120 ? 50 : 128;
    });
    const auto colors = [](const std::string& options) {
        return transformed(options, small_canvas).colors();
    };
    // Heights 0 and 3 are raised to the waterline; the 0 that remains is the background.
    EXPECT_THAT(colors("waterline=10"), ElementsAre(0, 10, 50, 128));
    EXPECT_THAT(colors("transparent=40/60 filltype=3"), ElementsAre(0, 3, 128));
    // Jitter moves 50 and 128 by one either way but leaves the water at exactly 10.
    EXPECT_THAT(colors("waterline=10 randomize=1 filltype=1"), ElementsAre(0, 10, 49, 50, 51, 127, 128, 129));

    const std::string blended = "transparent=40/60 filltype=2 ";
    // Filling between 3 and 128 passes through the transparent range, so interpolated colours must
    // be left out as well as the points' own.
    EXPECT_FALSE(colors(blended).contains(50));
    EXPECT_EQ(transformed(blended + "targa_out=yes", small_canvas), transformed(blended, small_canvas));
}

TEST_F(surface, a_preview_shows_its_boxes_and_lowers_a_coarseness_that_does_not_fit) {
    write_flat("in.gif", small_canvas);
    transforming_program program("preview=yes showbox=yes coarse=200", small_canvas);
    // The surface is 128 and the background 0; the other numbers come from the boxes.
    EXPECT_THAT(program.draw().colors(), ElementsAre(0, 2, 3, 4, 5, 6, 8, 10, 128));
    // The canvas has 120 rows, which leaves room for 119 steps between them.
    EXPECT_EQ(program.state.settings.three_d.coarse, 119);
}

TEST_F(surface, both_eyes_share_the_canvas_and_one_targa_file) {
    write_flat("in.gif");
    transforming_program program(
        "rotation=0/0/0 scalexyz=50/50 filltype=3 stereo=2 interocular=3 map=glasses2.map targa_out=yes");
    const picture drawn = program.draw();
    EXPECT_THAT(scratch.file_names(), ElementsAre("fract001.tga", "in.gif"));
    const true_color_picture targa = read_targa("fract001.tga");
    // Each eye's surface is about 320 columns wide, and the two stand 19 apart. That leaves a
    // strip of blue alone at the left, one of red alone at the right, and both mixed between them.
    for (const auto& [x, color] : {std::pair<int, rgb>{152, {0, 0, 136}},
                                   {167, {0, 0, 136}},
                                   {170, {108, 0, 136}},
                                   {470, {108, 0, 136}},
                                   {473, {108, 0, 0}},
                                   {488, {108, 0, 0}}}) {
        EXPECT_EQ(program.state.colors.palette[drawn(x, 240)], color) << x;
        EXPECT_LE(difference(targa(x, 240), color), 1) << x;
    }

    transformed("rotation=0/0/0 filltype=5 stereo=2 targa_out=yes");
    // Both eyes have shade 86 here, so red and blue are each 169, and green stays empty.
    EXPECT_EQ(read_targa("fract002.tga")(320, 240), (rgb{255 - 86, 0, 255 - 86}));
}

TEST_F(surface, no_line_reaches_a_point_behind_the_viewer) {
    // Only the pit at the right is in front of the viewer.
    write_heights("in.gif", small_canvas, [](int x, int y) { return x > 100 && y > 70 ? 1 : 255; });
    for (const std::string fill : {"-1", "1", "4"}) {
        const bounds box =
            drawn_bounds(transformed("rotation=0/0/0 perspective=20 filltype=" + fill, small_canvas));
        // The pit begins at column 101 and row 71. A line drawn to one of the high points behind
        // the viewer would stretch the box well past it.
        EXPECT_GT(box.left, 80) << fill;
        EXPECT_GT(box.top, 60) << fill;
    }
}

TEST_F(surface, odd_sizes_and_wild_settings_come_to_an_end) {
    const extent canvas{80, 128};
    // A single point without neighbours, a file taller than the canvas, and one that is wider.
    for (const extent size : {extent{1, 1}, {2, 300}, {130, 40}}) {
        write_hills(size);
        // Values of 2000000000 are close to the largest int, so even doubling one would overflow.
        // The checks are those in transformed(): the drawing completes and reports nothing.
        for (const std::string options :
             {"filltype=2", "preview=yes coarse=200 filltype=5 haze=100", "waterline=300 ray=2",
              "waterline=2000000000 filltype=2 float=no",
              "scalexyz=2000000000/-2000000000/2000000000 filltype=4 float=no",
              "sphere=yes radius=2000000000 filltype=1 perspective=100 float=no",
              "xyshift=2000000000/-2000000000 xyadjust=2000000000/2000000000 filltype=6 sphere=yes",
              "preview=yes showbox=yes perspective=-600 lightsource=0/0/0 scalexyz=0/0 filltype=6 "
              "smoothing=2147483647"})
            transformed(options + " targa_out=yes overwrite=yes", canvas);
    }
}

} // namespace
} // namespace varquin
