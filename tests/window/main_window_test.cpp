/*
 * Tests the main window from start to exit: drawing, zooming, panning, stopping, resizing and
 * quitting, on displays of several depths. Most tests draw with a key, capture the canvas and
 * compare it with a picture calculated in the test or with an earlier capture. Where the program
 * is to be caught while it draws, the test talks to the display server directly, because the usual
 * helpers wait until the program is quiet.
 */
#include "window/running_program.h"

#include <fmt/core.h>
#include <sys/wait.h>

namespace varquin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using main_window = window_test;

view_corners view_of(running_program& program) {
    return program.ask([](const explorer& state) { return state.settings.view; });
}

TEST_F(main_window, shows_the_picture_in_its_colours_and_again_after_being_hidden) {
    running_program program("passes=1");
    program.key("d");
    const screenshot shot = program.capture();
    EXPECT_EQ(shot, in_colors(draw("passes=1")));
    EXPECT_EQ(shot(400, 240), (rgb{255, 255, 255}));

    // Unmapping the canvas loses its contents on the server, and mapping it again makes the
    // program repaint. The order matters, as the canvas has to end up visible.
    for (const bool mapped : {false, true})
        program.server().set_mapped(program.facts("canvas").window, mapped);
    EXPECT_EQ(program.capture(), shot);
}

TEST_F(main_window, works_on_displays_of_other_depths) {
    const std::pair<std::string, int> displays[] = {{"", 8}, {"-private", 8}, {"", 16}, {"", 30}};
    for (const auto& [option, depth] : displays) {
        running_program program(std::string("maxiter=30 ") + option, {depth});
        program.key("d");
        const screenshot shot = program.capture();
        const screenshot expected = in_colors(draw("maxiter=30"));
        const auto near = [](rgb a, rgb b) {
            // With 5 bits for a channel the steps are about 8 apart (255 / 31), so the nearest
            // colour on a 16-bit display can be off by about 4.
            return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                             std::abs(a.blue - b.blue)}) <= 5;
        };
        EXPECT_TRUE(std::ranges::equal(shot.pixels, expected.pixels, near)) << depth << option;
    }
}

TEST_F(main_window, a_box_is_zoomed_into_and_the_history_leads_back) {
    running_program program;
    program.key("d");
    const screenshot first = program.capture();
    EXPECT_FALSE(program.facts("zoom_in_btn").sensitive);
    program.drag("canvas", {160, 120}, {480, 360});
    EXPECT_NE(program.capture(), first);
    program.choose("zoom_in_btn");
    // The left edge of the box is at column 160, and -2.5 + 160 * 4 / 639 is -1.49843505.
    EXPECT_NEAR(view_of(program).corner_xmin, -1.49843505, 1e-8);
    EXPECT_NEAR(view_of(program).corner_ymin, -0.75391318, 1e-8);
    EXPECT_EQ(program.facts("prev_img_menu_max_btn").text, "There are 2 saved images");

    program.choose("prev_img_submenu_btn_0");
    EXPECT_EQ(program.capture(), first);
    EXPECT_FALSE(program.facts("prev_img_submenu_btn_0").managed);
    EXPECT_TRUE(program.facts("prev_img_submenu_btn_10").managed);
}

// The box inverts pixel values, which stand for colour cells on 8 bits. There the colour dialog also leaves
// the canvas partly covered while the box changes its colour.
struct box_on_display : main_window, testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(box_on_display, a_box_survives_a_repaint_and_leaves_no_trace) {
    const auto& [option, depth] = GetParam();
    running_program program(option, {depth});
    program.key("d");
    const screenshot first = program.capture();
    // A drag of only 24 across leaves no box, so the picture has to be as before. The next one,
    // 200 across, does leave one.
    program.drag("canvas", {100, 100}, {124, 200});
    EXPECT_EQ(program.capture(), first);

    program.drag("canvas", {100, 100}, {300, 200});
    const screenshot boxed = program.capture();
    // Forces a repaint while the box is up. If the box were not drawn again with the picture, or
    // were inverted twice, the captures would differ.
    for (const bool mapped : {false, true})
        program.server().set_mapped(program.facts("canvas").window, mapped);
    EXPECT_EQ(program.capture(), boxed);

    program.choose("zoom_color_btn");
    program.set_scale("zoomcolor_color_scale", 3);
    program.click("zoomcolor_apply_button");
    EXPECT_NE(program.capture(), boxed);
    program.choose("zoom_cancel_btn");
    // Polled, because the picture may be whole again only some time after the box has gone.
    EXPECT_TRUE(eventually([&] { return program.capture() == first; }));
}

const std::pair<std::string, int> box_displays[] = {{"", 24}, {"-private", 8}, {"", 8}};

INSTANTIATE_TEST_SUITE_P(depth, box_on_display, testing::ValuesIn(box_displays),
                         [](const testing::TestParamInfo<std::pair<std::string, int>>& instance) {
                             // Test names may hold only letters, digits and underscores, so the
                             // option with its hyphen is put into words. The names become
                             // 24_shared, 8_private and 8_shared, which have to differ.
                             return fmt::format("{}_{}", instance.param.second,
                                                instance.param.first.empty() ? "shared" : "private");
                         });

TEST_F(main_window, the_pan_box_moves_the_picture) {
    running_program program;
    EXPECT_FALSE(program.facts("zoom_pan_btn").sensitive);
    program.key("d");
    const screenshot before = program.capture();
    program.choose("zoom_pan_btn");
    program.drag("canvas", {100, 100}, {161, 100});
    program.key("d");
    const screenshot after = program.capture();
    // Column 578 takes its colour from column 639, the last one of the old picture. The columns to
    // its right are new and have nothing to be compared with.
    for (int col = 0; col <= 578; ++col)
        ASSERT_EQ(after(col, 200), before(col + 61, 200));
}

TEST_F(main_window, the_picture_grows_until_a_key_and_can_be_continued) {
    // The rows at the top are quick, and those through the set would take hours.
    for (const std::string rate : {"rate=100", "rate=50"}) {
        running_program program("passes=1 periodicity=no maxiter=2000000000 " + rate);
        const x_window canvas = program.facts("canvas").window;
        // Parks the pointer near the lower right corner of the screen, so the keys have to reach
        // the program through the focus alone.
        program.server().move_pointer({1270, 1010});
        program.start_with_key("d");
        // Captures through the server, since program.capture would first wait for the drawing to
        // end. A pixel that is no longer black shows that the picture has begun to grow.
        EXPECT_TRUE(eventually([&] { return program.server().capture(canvas)(320, 40) != rgb{}; })) << rate;
        program.server().key("space");
        program.server().key("Escape");
        EXPECT_EQ(program.status(), image_status::resumable);
        EXPECT_EQ(program.facts("draw_fractal_menu_btn1").text, "Continue Calculation");

        // Going to another view drops the unfinished picture, so there is nothing left to
        // continue.
        program.choose("reset_menu_btn_4");
        EXPECT_EQ(program.facts("draw_fractal_menu_btn1").text, "Create Image");
    }
}

TEST_F(main_window, a_key_stops_the_picture_from_a_notice_that_opened_with_it) {
    // The notice takes the focus. With the pointer away from it, the server sends the keys to its shell.
    for (const bool over_canvas : {true, false}) {
        running_program program("viewwindows=4.2/0.75/yes/30/20 passes=1 periodicity=no maxiter=2000000000");
        const rectangle canvas = program.facts("canvas").place;
        const x_window main_shell = program.facts("main_window").shell;
        program.server().move_pointer(over_canvas ? point{canvas.x + 10, canvas.y + 10} : point{1270, 1010});
        program.start_with_key("d");
        x_window focus = main_shell;
        // The notice has opened once the focus has left the main window. A focus of 0 means that
        // no window has it, as can happen in between, and does not count.
        ASSERT_TRUE(eventually([&] {
            focus = program.server().focused_window();
            return focus != main_shell && focus != 0;
        }));
        program.server().key("Escape");
        // settles_within returns false at its limit instead of throwing, so the message can say
        // which of the two pointer positions failed.
        ASSERT_TRUE(program.settles_within(std::chrono::seconds(20)))
            << "still drawing; over the canvas: " << over_canvas;
        EXPECT_EQ(program.status(), image_status::resumable);
        const widget_facts notice = program.facts("inform_dialog");
        // The window that took the key has to be the notice itself, or the test would have proved
        // something else.
        EXPECT_EQ(notice.shell, focus);
        EXPECT_EQ(notice.text, "View window too small; using full screen.");
    }
}

TEST_F(main_window, resizing_clears_it_unless_told_otherwise) {
    running_program program;
    // The menu bar's height is measured before the resize and added to the wanted canvas height,
    // so this holds only while the bar keeps its height at the new width.
    const auto resize_canvas_to = [&](extent size) {
        const widget_facts window = program.facts("main_window");
        const int menu_bar_height = window.place.height - program.facts("canvas").place.height;
        program.server().resize(window.shell, {size.width, size.height + menu_bar_height});
        ASSERT_TRUE(eventually([&] { return program.facts("canvas").place.size() == size; }));
    };
    program.key("d");
    resize_canvas_to({700, 300});
    // The canvas is black all over until the next key draws the picture in the new size.
    EXPECT_THAT(program.capture().pixels, testing::Each(rgb{}));
    program.key("d");
    const screenshot wide = program.capture();
    EXPECT_EQ(wide, in_colors(draw("", {700, 300})));

    // After this choice a resize has to leave the drawn pixels and the finished state alone.
    program.choose("draw_fractal_submenu_btn2");
    resize_canvas_to({800, 400});
    EXPECT_EQ(program.capture()(400, 150), wide(400, 150));
    EXPECT_EQ(program.status(), image_status::complete);
}

TEST_F(main_window, a_question_that_is_closed_counts_as_cancel) {
    running_program program;
    program.key("q");
    EXPECT_EQ(program.text("modal_dialog"), "Really quit varquin?");
    // Closes the box through its window instead of a button. The next key is sent to the canvas,
    // which works only if the program is still running.
    program.close_window("modal_dialog");
    program.key("q");
    // Return must not quit either, or the next key would find no canvas and throw.
    program.key("modal_dialog", "Return");
    program.key("q");
    program.click("modal_dialog.OK");
    EXPECT_EQ(program.wait_for_exit(), 0);
}

TEST_F(main_window, start_up_keeps_what_the_options_set_and_reports_what_they_cannot) {
    running_program program("MAXITER=9 colors=000<3>zzz cyclerange=5/9 viewwindows=2/0.5");
    EXPECT_THAT(program.text("caution_dialog"), HasSubstr("MAXITER=9"));
    // Taking the errors here also keeps the destructor from failing, as it accepts no error text
    // that a test has not taken.
    EXPECT_THAT(program.take_errors(),
                StartsWith("Oops. I couldn't understand the argument:\n  MAXITER=9\n\n(see"));
    program.click("caution_dialog.OK");
    program.key("d");
    EXPECT_TRUE(eventually([&] { return program.capture()(160, 106) == rgb{64, 64, 64}; }));
    EXPECT_EQ(program.capture()(160, 105), rgb{});
    // One argument is refused, yet those after it have to be in force.
    EXPECT_EQ(program.ask([](const explorer& state) { return state.settings.cycling; }), (cycle_range{5, 9}));
}

TEST_F(main_window, without_a_display_the_program_says_so_in_one_line) {
    // std::system returns a wait status, from which WEXITSTATUS takes the exit code. The quotes
    // keep a program path with spaces in one piece.
    EXPECT_EQ(WEXITSTATUS(std::system("env -u DISPLAY '" VARQUIN_PROGRAM "' 2>errors")), 1);
    // The pattern has to match the whole text and allows a line break only at its end, so a second
    // line would fail.
    EXPECT_THAT(text_of("errors"), testing::MatchesRegex("[^\n]*display[^\n]*\n"));
}

} // namespace
} // namespace varquin
