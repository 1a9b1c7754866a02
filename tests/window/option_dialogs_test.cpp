/*
 * Works the option dialogs as a user would: a key or menu entry opens one, fields and scales are
 * set, and a button applies or drops them. The results are read back from the widgets, the canvas
 * size or the program's own settings. Several tests reopen a dialog to see what it has kept.
 * Resizing involves the window manager, so a new canvas size is polled through canvas_becomes.
 */
#include "window/running_program.h"

#include <fmt/core.h>

namespace varquin {
namespace {

using option_dialogs = window_test;

// The size compared is that of the canvas without the menu bar. A false result means that it was
// not reached in the time that eventually allows.
bool canvas_becomes(running_program& program, extent size) {
    return eventually([&] { return program.facts("canvas").place.size() == size; });
}

// An option menu ignores a click that comes right after the one that opened it.
void choose_preset(running_program& program, int index) {
    const std::string entry = "preset_size_btn_" + std::to_string(index);
    program.click("resize_main_window_option_menu.OptionButton");
    // Each round clicks the entry and then looks whether the menu has closed. It repeats only
    // while the entry is still shown, so click, which throws for a widget that is not there, has
    // something to find.
    ASSERT_TRUE(eventually([&] {
        program.click(entry);
        return !program.is_shown(entry);
    }));
}

TEST_F(option_dialogs, each_has_its_own_help) {
    // Every topic gets a text of its own, so a help button that opens the wrong topic shows the
    // wrong number instead of failing to open.
    for (int topic = 1; topic <= 164; ++topic)
        write_text(fmt::format("help.{}", topic), fmt::format("Text {}", topic));
    running_program program("helpdir=" + scratch.path().string());
    const std::tuple<const char*, const char*, const char*, int> dialogs[] = {
        {"x", "basic_dialog_help_btn", "basic_dialog_cancel_btn", 23},
        {"y", "extended_dialog_help_btn", "extended_dialog_cancel_btn", 24},
        {"v", "window_dialog_help_btn", "window_dialog_cancel_btn", 21},
        {"Shift+z", "resize_main_window_help_button", "resize_main_window_cancel_button", 162},
        {"a", "starfield_params_help_btn", "starfield_params_dialog_cancel_btn", 19}};
    for (const auto& [key, help, cancel, topic] : dialogs) {
        program.key(key);
        program.click(help);
        EXPECT_EQ(program.text("text_window"), fmt::format("Text {}", topic)) << help;
        // The help window goes first and the dialog after it, so the next key starts from the main
        // window alone.
        program.click("read_help_dialog_done_button");
        program.click(cancel);
    }
}

TEST_F(option_dialogs, some_titles_stand_centred_over_their_frames) {
    running_program program;
    const std::tuple<const char*, const char*, const char*> titles[] = {
        {"coloredit_rand_btn", "randmap_mode_frame", "randmap_mode_label"},
        {"coloredit_rand_btn", "randmap_func_frame", "randmap_func_label"},
        {"option_menu_btn_3", "stereo_radio_box_frame", "stereo_box_label"}};
    for (const auto& [entry, frame_name, title_name] : titles) {
        program.choose(entry);
        const rectangle frame = program.wait_for(frame_name).place;
        const rectangle title = program.wait_for(title_name).place;
        // Compares the gap on the left with the one on the right. A frame 200 wide at 100 and a
        // title 50 wide at 175 give 75 on both sides. When the space left over is odd, the gaps
        // cannot be equal, so 2 is allowed.
        EXPECT_NEAR(title.x - frame.x, frame.x + frame.width - title.x - title.width, 2) << title_name;
    }
}

TEST_F(option_dialogs, extended_options_that_a_scale_cannot_show_survive_done) {
    running_program program("distest=40000/71 potential=50000/100/50 rseed=7");
    // Captures nothing, because the question is handed to the program as a plain function.
    const auto coloring = [](const explorer& state) {
        return std::array<double, 3>{state.settings.coloring.potential_max_color,
                                     state.settings.coloring.potential_slope,
                                     static_cast<double>(state.settings.coloring.distest)};
    };
    program.key("y");
    // Defaults put other values into the fields, and Reset brings back those from the start. The
    // texts differ in form, "0" against "+0", which tells the two apart.
    program.click("extended_dialog_defaults_btn");
    EXPECT_EQ(program.text("showdot_textfield"), "0");
    EXPECT_NE(program.text("rseed_textfield"), "+7");
    program.click("extended_dialog_reset_btn");
    EXPECT_EQ(program.text("showdot_textfield"), "+0");

    // The number at the start of the text is used although the rest is reported: the slope becomes
    // 12 and the dialog closes. The other two values were not touched and have to come through
    // unchanged.
    program.type("slope_textfield", "12x");
    program.click("extended_dialog_done_btn");
    EXPECT_EQ(program.text("caution_dialog"), "Cannot resolve floating point number \"12x\".");
    EXPECT_FALSE(program.is_shown("extended_options_dialog"));
    EXPECT_THAT(program.ask(coloring), testing::ElementsAre(50000, 12, 40000));
}

TEST_F(option_dialogs, the_view_window_changes_only_when_it_is_edited_with_sound_values) {
    running_program program;
    program.server().resize(program.facts("canvas").shell, {700, 500});
    ASSERT_TRUE(eventually([&] { return program.facts("canvas").place.width == 700; }));
    program.key("d");
    program.key("v");
    // Done without an edit must not count as a change, or the finished picture would be given up.
    program.click("window_dialog_done_btn");
    EXPECT_EQ(program.status(), image_status::complete);

    program.key("v");
    program.click("yes_preview_display_toggle");
    // Each refused value brings a caution and leaves the dialog open, so the next one can be typed
    // into the same field.
    for (const char* refused : {"2x", "0"}) {
        program.type("auto_reduction_textfield", refused);
        program.click("window_dialog_done_btn");
        program.click("caution_dialog.OK");
    }
    EXPECT_EQ(program.status(), image_status::complete);
    program.type("auto_reduction_textfield", "2");
    program.click("window_dialog_done_btn");
    program.key("d");
    // A reduction by 2 halves the canvas width of 700.
    EXPECT_EQ(program.ask([](const explorer& state) { return state.canvas.image_width(); }), 350);
}

TEST_F(option_dialogs, a_preset_size_is_reached_exactly_although_the_menu_bar_wraps) {
    running_program program("", {.window_manager = false});
    program.key("Shift+z");
    choose_preset(program, 10);
    // This preset asks first. Cancel leaves the dialog open, and Reset then has to show the
    // current width of 640 again.
    EXPECT_THAT(program.text("modal_dialog"), testing::HasSubstr("Resize anyway?"));
    program.click("modal_dialog.Cancel");
    program.click("resize_main_window_reset_button");
    EXPECT_EQ(program.value("explicit_x_size_scale"), 640);

    choose_preset(program, 1);
    EXPECT_TRUE(canvas_becomes(program, {320, 240}));
    // Choosing a preset closes the dialog by itself, so it has to be opened again for the scales.
    EXPECT_FALSE(program.is_shown("resize_main_window_dialog"));

    program.key("Shift+z");
    // At a width of 80 the menu bar needs more rows, and the canvas still has to get its full 60.
    program.set_scale("explicit_x_size_scale", 80);
    program.set_scale("explicit_y_size_scale", 60);
    program.click("resize_main_window_done_button");
    EXPECT_TRUE(canvas_becomes(program, {80, 60}));
}

TEST_F(option_dialogs, a_size_that_the_window_manager_never_grants_ends_the_program) {
    // The window manager is told to grant at most 700 in either direction, so the 800 asked for
    // below is never reached.
    running_program program("-xrm Varquin.maxWidth:700 -xrm Varquin.maxHeight:700");
    program.key("Shift+z");
    program.set_scale("explicit_x_size_scale", 800);
    program.click("resize_main_window_done_button");
    // Only the width was set, so the height in the message is still the 480 of the start.
    EXPECT_THAT(program.text("fatal_dialog"), testing::HasSubstr("requested window size of 800 x 480."));
    program.click("fatal_dialog.OK");
    EXPECT_EQ(program.wait_for_exit(), 1);
}

TEST_F(option_dialogs, a_canvas_too_small_to_draw_on_is_put_right) {
    running_program program;
    // The 70 is the height of the whole window. The menu bar takes its share, which leaves the
    // canvas less than the 60 it is put right to.
    program.server().resize(program.facts("canvas").shell, {700, 70});
    ASSERT_TRUE(eventually([&] { return program.facts("canvas").place.width == 700; }));
    program.key("d");
    // Two questions come one after the other under the same name. The second is told apart by its
    // text.
    program.click("modal_dialog.OK");
    EXPECT_THAT(program.text("modal_dialog"), testing::HasSubstr("so that the canvas is 700 x 60."));
    program.click("modal_dialog.OK");
    EXPECT_TRUE(canvas_becomes(program, {700, 60}));
    EXPECT_EQ(program.value("explicit_y_size_scale"), 60);
}

TEST_F(option_dialogs, applying_a_starfield_closes_its_dialog_and_keeps_the_values_that_were_used) {
    running_program program;
    program.key("d");
    program.key("a");
    EXPECT_EQ(program.value("starfield_density_scale"), 30);
    program.click("starfield_params_apply_btn");
    EXPECT_FALSE(program.is_shown("starfield_params_dialog"));
    // More than 153600 of the 307200 pixels have to hold index 0, so the stars lie on a mostly
    // empty canvas.
    EXPECT_GT(program.ask([](const explorer& state) { return picture_of(state.canvas).count(0); }),
              640 * 480 / 2);
    EXPECT_EQ(program.status(), image_status::complete);

    program.key("a");
    program.set_scale("starfield_density_scale", 0);
    program.click("starfield_params_done_btn");
    program.key("a");
    // The 0 set above comes back as 1: the dialog shows the value that was used, not the one that
    // was entered.
    EXPECT_EQ(program.value("starfield_density_scale"), 1);
}

} // namespace
} // namespace varquin
