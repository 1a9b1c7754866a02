/*
 * Takes a whole explorer through making, resizing, refusing and restoring images. Drawings go
 * through a test_program, whose recording user answers questions and keeps the messages and
 * dialogs that were opened. The pictures, the canvas layout, the history and the status are then
 * compared with what they were before or ought to be.
 */
#include "explorer/window_sizes.h"
#include "support/harness.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(create_image, asks_before_calculating_a_finished_image_again) {
    test_program program("", small_canvas);
    const picture first = program.draw();
    // A pixel of an odd colour tells the old picture from a new one: it survives the cancelled
    // request and is gone after the confirmed one.
    program.state.canvas.put_color(0, 0, 99);
    program.user.answers = {answer::cancel, answer::ok};
    EXPECT_EQ(program.draw()(0, 0), 99);
    EXPECT_EQ(program.draw(), first);
    EXPECT_THAT(program.user.messages,
                ElementsAre(HasSubstr("Re-calculate anyway?"), HasSubstr("Re-calculate anyway?")));
}

TEST(view_window, is_placed_on_the_canvas_or_gives_way_to_it) {
    struct layout {
        const char* option;
        rectangle place;
        const char* notice = nullptr;
    };
    // 640 / 4.2 gives a width of 152 and 152 * 0.75 a height of 114. For 2/2 the height limits the
    // size: 480 / 2 = 240 high and half of that wide. A reduction of 0.5 would need 1280 columns,
    // so the whole canvas is used instead.
    for (const auto& [option, place, notice] : {layout{"viewwindows=4.2", {244, 122, 152, 114}},
                                                {"viewwindows=2/2", {260, 80, 120, 240}},
                                                {"viewwindows=1/1/yes/30/20", {0, 0, 640, 480}, "too small"},
                                                {"viewwindows=0.5", {0, 0, 640, 480}, "too large"}}) {
        test_program program(option);
        program.draw();
        EXPECT_EQ(program.state.canvas.view_window(), place) << option;
        EXPECT_EQ(program.user.messages.size(), notice ? 1U : 0U) << option;
        if (notice) {
            EXPECT_THAT(program.user.messages, ElementsAre(HasSubstr(notice)));
        }
    }
}

TEST(create_image, a_refusal_leaves_everything_as_it_was) {
    test_program program("", small_canvas);
    explorer& state = program.state;
    program.draw();
    program.set("type=julia");
    const picture julia = program.draw();
    const view_corners view = state.settings.view;
    // Draws a zoom box, which the refused zoom below must leave on the screen.
    press_on_canvas(state, {10, 10});
    state.zoom.release({90, 70}, 0.75);

    // The window grew too large while the canvas was told to stay.
    state.settings.program.keep_image_on_resize = true;
    window_resized(state, {3000, 500});
    // With the option off the next image has to fit the window, whose 3000 columns are too many.
    // The three calls that follow are each refused and open the resize dialog once.
    state.settings.program.keep_image_on_resize = false;
    create_image(state);
    zoom_with_box(state, zoom_direction::out);
    restore_history_image(state, -1);

    EXPECT_EQ(program.user.opened_dialogs, std::vector(3, dialog_request::resize_window));
    EXPECT_EQ(program.shown(), julia);
    EXPECT_EQ(state.settings.view, view);
    // Two images were made, and the refused restoring must not step back to the first.
    EXPECT_EQ(state.history.current_number(), 2);
    EXPECT_TRUE(state.zoom.is_shown());
    EXPECT_EQ(program.status(), image_status::complete);
}

TEST(resizing, clears_the_picture_except_on_the_way_to_a_size_that_was_asked_for) {
    test_program program("", small_canvas);
    resize_canvas(program.state, {200, 100});
    const picture image = program.draw();
    // A size reported on the way to the 200 by 100 asked for must not clear the picture. The later
    // 200 by 101 was not asked for and does.
    window_resized(program.state, {200, 72});
    window_resized(program.state, {200, 100});
    EXPECT_EQ(program.shown(), image);

    window_resized(program.state, {200, 101});
    EXPECT_EQ(program.shown().count(0), 200 * 101);
    EXPECT_EQ(program.status(), image_status::parameters_changed);
}

TEST(resizing, the_presets_have_the_proportions_of_the_screen) {
    // The screen is 5:4, and so is each size: 80/64, 620/496 and 1235/988 are all 1.25.
    const window_sizes sizes = window_sizes_for({1280, 1024}, {0, 32});
    EXPECT_EQ(sizes.tiny_window, (extent{80, 64}));
    EXPECT_EQ(sizes.small_window, (extent{620, 496}));
    EXPECT_EQ(sizes.large_window, (extent{1235, 988}));
}

TEST(history, steps_through_the_images_and_wraps_after_ten) {
    test_program program("type=julia", {80, 60});
    const image_history& history = program.state.history;
    std::vector<picture> pictures;
    const auto add = [&](int count) {
        for (; count > 0; --count) {
            // The second parameter grows by 0.1 per picture, so no two entries are made from the
            // same values.
            program.set("params=0.3/" + std::to_string(0.1 * static_cast<double>(pictures.size())));
            pictures.push_back(program.draw());
        }
    };
    const auto restore = [&](int places) {
        restore_history_image(program.state, places);
        return program.shown();
    };

    add(3);
    EXPECT_EQ(restore(-2), pictures[0]);
    EXPECT_EQ(history.places_forward(), 2);
    // A new image goes behind the latest one, not behind the restored one: it becomes number 4
    // although number 1 was on show.
    add(1);
    EXPECT_EQ(history.current_number(), 4);

    // Twelve images are now made for ten places. The eleventh and twelfth replace numbers 1 and 2,
    // so one step back shows pictures[10], and two steps on from there reach number 3, the oldest
    // left, pictures[2].
    add(8);
    EXPECT_EQ(history.stored(), 10);
    EXPECT_EQ(history.current_number(), 2);
    EXPECT_EQ(restore(-1), pictures[10]);
    EXPECT_EQ(restore(2), pictures[2]);
}

TEST(history, an_interrupted_and_continued_image_is_one_entry) {
    test_program program("", small_canvas);
    program.draw_until_key(2);
    program.draw();
    EXPECT_EQ(program.state.history.stored(), 1);
}

} // namespace
} // namespace varquin
