/*
 * Drives the zoom box with presses, drags and releases on the canvas, then checks the box, the
 * view corners and the pixels that follow. A picture has to be drawn before a drag, or the box is
 * refused. A box then leads either to zoom_with_box, which changes the corners, or through pan to
 * a shifted view whose remaining strip is calculated by the next draw. Box, settings and canvas
 * all live in program.state.
 */
#include "support/harness.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A press opens a new box, or takes hold of the one already shown. The move halfway, level with
// the start, makes sure that the release point and not the first movement decides the result.
void drag(explorer& state, point from, point to) {
    press_on_canvas(state, from);
    state.zoom.drag({(from.x + to.x) / 2, from.y});
    state.zoom.release(to, state.settings.window.final_aspect_ratio);
}

// The box moves by the given amount, so the picture shifts the opposite way: with by = {61, 0},
// what was in column 61 ends up in column 0.
void pan(explorer& state, point by) {
    pan_zoom_box(state);
    drag(state, {50, 50}, {50 + by.x, 50 + by.y});
}

// Four zeros stand for "no box".
std::array<int, 4> box_of(const explorer& state) {
    const box_outline box = state.zoom.outline().value_or(box_outline{});
    return {box.top_left.x, box.top_left.y, box.bottom_right.x, box.bottom_right.y};
}

void expect_view(const explorer& state, complex_double top_left, complex_double bottom_right) {
    const view_corners& view = state.settings.view;
    EXPECT_NEAR(view.corner_xmin, top_left.x, 1e-8);
    EXPECT_NEAR(view.corner_ymax, top_left.y, 1e-8);
    EXPECT_NEAR(view.corner_xmax, bottom_right.x, 1e-8);
    EXPECT_NEAR(view.corner_ymin, bottom_right.y, 1e-8);
}

TEST(zoom_box, snaps_to_the_aspect_and_is_dropped_when_too_small) {
    test_program program;
    program.draw();
    // The picture is 4:3, and the side that is too short grows. From (300, 300) to (100, 200) the
    // box is 200 by 100 and becomes 200 by 150, with its bottom at 350. To (400, 500) it is 100 by
    // 200 and becomes 266 wide. The last one, 24 across, is dropped.
    for (const auto& [to, box] : {std::pair(point{100, 200}, std::array{100, 200, 300, 350}),
                                  {{400, 500}, {300, 300, 566, 500}},
                                  {{324, 400}, {}}}) {
        // Without this the next press could take hold of the previous box.
        cancel_zoom_box(program.state);
        drag(program.state, {300, 300}, to);
        EXPECT_EQ(box_of(program.state), box);
    }
}

TEST(zoom_box, each_handle_moves_its_own_edges_and_the_middle_moves_all) {
    test_program program;
    program.draw();
    // For a box from 100 to 200 these lie just inside the first edge, in the middle and just
    // inside the last edge.
    const int grips[] = {105, 150, 195};
    for (const int across : {0, 1, 2}) {
        for (const int down : {0, 1, 2}) {
            program.state.zoom.erase();
            // The snap would resize the square box and tie the edges together.
            program.state.zoom.aspect_snap = false;
            drag(program.state, {100, 100}, {200, 200});
            // The shifts differ, so that mixed-up axes show. Gripping (105, 150) moves the left
            // edge to 107 and leaves the other three alone.
            drag(program.state, {grips[across], grips[down]}, {grips[across] + 7, grips[down] + 9});
            const bool all = across == 1 && down == 1;
            EXPECT_THAT(box_of(program.state),
                        ElementsAre(all || across == 0 ? 107 : 100, all || down == 0 ? 109 : 100,
                                    all || across == 2 ? 207 : 200, all || down == 2 ? 209 : 200));
        }
    }
}

TEST(zoom, in_and_out_map_the_box_to_the_corners) {
    for (const zoom_direction direction : {zoom_direction::in, zoom_direction::out}) {
        test_program program;
        program.draw();
        // Columns are 4 / 639 apart. Zooming in puts the left edge at -2.5 + 160 * 4 / 639 =
        // -1.498. Zooming out shrinks the old view into the 320 columns of the box, so the left
        // edge moves out by 160 / 320 * 4, to -4.5.
        drag(program.state, {160, 120}, {480, 360});
        zoom_with_box(program.state, direction);
        if (direction == zoom_direction::in)
            expect_view(program.state, {-1.49843505, 0.74843424}, {0.50469484, -0.75391318});
        else
            expect_view(program.state, {-4.5, 3.00078288}, {3.4875, -2.98984212});
    }
}

TEST(zoom, switching_the_snap_off_holds_for_one_box) {
    const std::function<void(explorer&)> zooms[] = {
        [](explorer& state) { create_image(state); },
        [](explorer& state) { zoom_with_box(state, zoom_direction::in); }};
    for (const auto& zoom : zooms) {
        test_program program;
        program.draw();
        program.state.zoom.aspect_snap = false;
        drag(program.state, {100, 100}, {300, 150});
        EXPECT_EQ(box_of(program.state), (std::array{100, 100, 300, 150}));
        zoom(program.state);
        EXPECT_TRUE(program.state.zoom.aspect_snap);
        // The same drag now snaps: 200 across asks for 150 down, so the bottom goes from 150 to
        // 250.
        drag(program.state, {100, 100}, {300, 150});
        EXPECT_EQ(box_of(program.state), (std::array{100, 100, 300, 250}));
    }
}

TEST(zoom, out_undoes_in_even_in_a_skewed_view_window) {
    test_program program("corners=-1/1/-1/1/0.5/-1.5 viewwindows=2");
    program.draw();
    for (const zoom_direction direction : {zoom_direction::in, zoom_direction::out}) {
        drag(program.state, {200, 100}, {300, 180});
        zoom_with_box(program.state, direction);
    }
    expect_view(program.state, {-1, 1}, {1, -1});
    EXPECT_NEAR(program.state.settings.view.corner_x3rd, 0.5, 1e-9);
}

TEST(zoom, is_refused_for_a_picture_that_the_settings_have_left_behind) {
    test_program program;
    // Nothing has been drawn yet, so no picture matches the settings.
    drag(program.state, {100, 100}, {200, 200});
    EXPECT_FALSE(program.state.zoom.is_shown());
    EXPECT_THAT(program.user.messages, ElementsAre(HasSubstr("cannot zoom this image")));
}

TEST(pan, keeps_the_pixels_and_calculates_only_the_strip) {
    test_program program;
    const picture before = program.draw();
    // Takes the cost of the full picture and resets the counter, so that the later count covers
    // the pan alone.
    const int polls = std::exchange(program.user.polls, 0);
    pan(program.state, {61, 0});
    const picture after = program.draw();

    expect_view(program.state, {-2.11815336, 1.5}, {1.88184664, -1.5});
    // Of 640 columns, 579 are kept, numbers 0 to 578. The 61 new ones are under a tenth of the
    // picture, which is why the polls must stay under a tenth too.
    for (int row = 0; row < 480; ++row) {
        for (int col = 0; col <= 578; ++col)
            ASSERT_EQ(after(col, row), before(col + 61, row));
    }
    EXPECT_EQ(after.count(0), 0);
    EXPECT_LT(program.user.polls * 10, polls);
    EXPECT_EQ(program.state.history.stored(), 2);
}

TEST(pan, of_an_interrupted_symmetric_image_ends_in_the_right_picture) {
    // Pixels are 1/64 apart, so that a panned view has exactly the same points.
    constexpr extent size{257, 193};
    // With 257 by 193 pixels the default view, 4 by 3, has steps of 4 / 256 = 3 / 192 = 1 / 64.
    for (const std::string type : {"type=mandel", "type=julia4", "type=barnsleym1"}) {
        for (const std::string mode : {"1", "2", "g", "b", "t"}) {
            // The last shift is wider than the canvas, so nothing of the old picture can be kept.
            for (const point by : {point{32, 48}, {-48, -32}, {-3, 101}, {300, 0}}) {
                test_program program(type + " inside=200 periodicity=no passes=" + mode, size);
                program.draw();
                const int polls = std::exchange(program.user.polls, 0);
                // Stops about two thirds of the way, so the pan has to carry unfinished parts
                // along.
                program.draw_until_key(polls * 2 / 3);
                pan(program.state, by);
                const picture panned = program.draw();
                // The reference is the same panned view in a single pass. The other modes may
                // differ from it in a few more pixels, hence the lower bound for them.
                program.set("passes=1");
                EXPECT_GT(agreement(panned, program.draw()), mode == "1" ? 0.999 : 0.95)
                    << type << " passes=" << mode << " by " << by.x << ", " << by.y;
            }
        }
    }
}

TEST(pan, moves_the_16_bit_values_with_the_pixels) {
    test_program program("potential=255/200/100/16bit", small_canvas);
    program.draw();
    const int value = program.state.canvas.get_value(30, 20);
    pan(program.state, {10, -5});
    program.draw();
    // Column 30 - 10 and row 20 + 5. The check after it looks at a corner that the pan uncovered,
    // where the values must have been calculated anew.
    EXPECT_EQ(program.state.canvas.get_value(20, 25), value);
    EXPECT_NE(program.state.canvas.get_value(159, 0), 0);
}

} // namespace
} // namespace varquin
