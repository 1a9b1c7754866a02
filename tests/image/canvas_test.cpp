/*
 * Checks three low-level parts of drawing: pixels copied to and from a canvas through its view
 * window, the points that a line consists of, and the turning of the palette. The tests share no
 * state and work in memory alone.
 */
#include "support/harness.h"

#include <climits>

namespace varquin {
namespace {

using testing::ElementsAre;

TEST(canvas, dots_and_runs_are_clipped_on_all_four_sides) {
    pixel_canvas canvas({4, 3});
    canvas.set_view_window({1, 1, 2, 1});
    const std::vector<std::uint8_t> run = {1, 2, 3, 4, 5, 6, 7, 8};
    // The window starts at canvas point (1, 1), yet clipping is at the edges of the canvas, not of
    // the window. In view row 0 the run begins at canvas column -2, so 3 is its first visible
    // pixel.
    for (const int row : {-2, 0, 2, INT_MAX})
        canvas.put_line(row, -3, run);
    for (const point outside : {point{-2, 0}, {3, 0}, {0, -2}, {0, 2}, {INT_MAX, INT_MIN}})
        canvas.put_color(outside.x, outside.y, 9);

    EXPECT_THAT(canvas.canvas_row(0), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(canvas.canvas_row(1), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(canvas.canvas_row(2), ElementsAre(0, 0, 0, 0));
    std::vector<std::uint8_t> read(6, 99);
    // Pixels off the canvas are read as 0 and do not stay at 99.
    canvas.get_line(0, -2, read);
    EXPECT_THAT(read, ElementsAre(0, 3, 4, 5, 6, 0));
}

TEST(lines, a_tie_goes_to_the_greater_coordinate_whichever_end_comes_first) {
    const auto line = [](point from, point to) {
        std::vector<point> points;
        draw_line(from, to, [&](int x, int y) { points.push_back({x, y}); });
        return points;
    };
    EXPECT_THAT(line({0, 0}, {0, 0}), ElementsAre(point{0, 0}));
    EXPECT_THAT(line({3, 1}, {0, 0}), ElementsAre(point{0, 0}, point{1, 0}, point{2, 1}, point{3, 1}));
    // At x = 1 the exact y is 0.5, which becomes 1.
    EXPECT_THAT(line({0, 0}, {2, 1}), ElementsAre(point{0, 0}, point{1, 1}, point{2, 1}));
    EXPECT_THAT(line({1, 0}, {0, 2}), ElementsAre(point{1, 0}, point{1, 1}, point{0, 2}));
}

TEST(colors, the_default_palette_and_its_rotation) {
    palette_state colors;
    EXPECT_EQ(colors.palette[3], (rgb{28, 156, 124}));
    EXPECT_EQ(colors.palette[255], (rgb{252, 124, 124}));

    // The end of the range, 300, counts as 255. Entry 0 lies outside the range and stays black.
    rotate_palette(colors, {1, 300}, 1);
    EXPECT_EQ(colors.palette[0], (rgb{0, 0, 0}));
    EXPECT_EQ(colors.palette[2], (rgb{28, 156, 124}));
    EXPECT_EQ(colors.palette[255], (rgb{255, 255, 255}));
    rotate_palette(colors, {1, 255}, -1);
    EXPECT_EQ(colors.palette, default_palette());
}

} // namespace
} // namespace varquin
