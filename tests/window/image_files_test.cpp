/*
 * Drives the window program through saving and loading GIF files and compares what it shows,
 * writes and asks with pictures calculated in the test itself. saved_picture makes input files
 * without a window; choose_file then takes them through the program's file boxes, or a file name
 * is handed over at start-up. A window reaches a new size some time after the load that caused it,
 * so sizes and states are polled with eventually before the canvas is captured.
 */
#include "explorer/save_image.h"
#include "support/gif_judge.h"
#include "window/running_program.h"

namespace varquin {
namespace {

using testing::HasSubstr;

using image_files = window_test;

// The key goes to the canvas and opens the box. type replaces the whole text of the name field, so
// an empty name clears whatever stood there. A notice or question that follows OK is left to the
// caller, who has to deal with it before the next step.
void choose_file(running_program& program, const char* key, const std::string& box, const std::string& name) {
    program.key(key);
    program.type(box + ".Text", name);
    program.click(box + ".OK");
}

// For a save that needs no confirmation. The notice at the end has to be dismissed, and click
// throws if it does not appear.
void save_image_with_keys(running_program& program, const std::string& name) {
    choose_file(program, "s", "save_image_fsb", name);
    program.click("inform_dialog.OK");
}

// Returns what was shown at the moment of saving, so a test can compare the window with the same
// pixels that went into the file.
picture saved_picture(const std::string& name, const char* options, extent size) {
    test_program program(options, size);
    program.draw();
    save_image(program.state, name);
    return program.shown();
}

TEST_F(image_files, saving_asks_about_the_name_that_the_file_will_really_have) {
    write_text("pic.gif", "earlier");
    running_program program;
    program.key("d");
    choose_file(program, "s", "save_image_fsb", "");
    EXPECT_TRUE(program.is_shown("save_image_fsb"));
    choose_file(program, "s", "save_image_fsb", "pic");
    EXPECT_EQ(program.text("modal_dialog"), "Overwrite \"" + (scratch.path() / "pic.gif").string() + "\"?");
    program.click("modal_dialog.Cancel");
    EXPECT_EQ(text_of("pic.gif"), "earlier");

    // This name is that of an existing directory, so the program has to refuse it instead of
    // asking to overwrite.
    choose_file(program, "s", "save_image_fsb", scratch.path());
    EXPECT_THAT(program.text("modal_dialog"), HasSubstr("Cannot overwrite"));
    program.click("modal_dialog.OK");

    choose_file(program, "s", "save_image_fsb", "pic");
    program.click("modal_dialog.OK");
    EXPECT_EQ(read_with_giflib("pic.gif").images.at(0), draw(""));
}

TEST_F(image_files, a_long_missing_name_is_shown_whole_in_a_box_well_inside_the_screen) {
    std::string name = scratch.path() / "pictures";
    // Each round adds 10 characters until there are at least 220. The last part adds 9, so the
    // name has at least 229.
    while (name.size() < 220)
        name += "/not_there";
    name += "/lost.gif";
    running_program program;
    choose_file(program, "r", "load_image_fsb", name);

    std::string text = program.text("modal_dialog");
    // A box that is too wide is cut to the screen's width, and so is its text.
    const rectangle screen{0, 0, 1280, 1024}; // of the test server
    const rectangle box = program.facts("modal_dialog").place;
    // The intersection equals the box only if no part of the box lies outside the screen.
    EXPECT_EQ(intersection(screen, box), box);
    EXPECT_LT(box.width, screen.width * 3 / 4);
    // The box may break the name over several lines. With the breaks taken out, a missing
    // character would still show as a difference.
    std::erase(text, '\n');
    EXPECT_EQ(text, "Can't open \"" + name + "\".");
    program.click("modal_dialog.OK");
    EXPECT_FALSE(program.is_shown("modal_dialog"));
}

TEST_F(image_files, the_window_follows_each_loaded_image_even_when_the_menu_bar_wraps) {
    const picture narrow = saved_picture("narrow.gif", "type=julia", {200, 150});
    const picture wide = saved_picture("wide.gif", "", {700, 300});
    running_program program("verbose=no narrow");
    const auto expect_shown = [&](const picture& image) {
        // The canvas has to reach the image's size first, since a capture of any other size could
        // not equal the expected one.
        EXPECT_TRUE(eventually([&] { return program.facts("canvas").place.size() == image.size; }));
        program.settle();
        EXPECT_EQ(program.capture(), in_colors(image));
        EXPECT_EQ(program.status(), image_status::complete);
        EXPECT_TRUE(program.facts("zoom_pan_btn").sensitive);
    };
    expect_shown(narrow);
    choose_file(program, "r", "load_image_fsb", "wide.gif");
    expect_shown(wide);
    choose_file(program, "r", "load_image_fsb", "narrow.gif");
    expect_shown(narrow);
}

TEST_F(image_files, an_image_that_the_window_cannot_grow_to_is_kept_until_the_user_resizes) {
    write_with_giflib("huge.gif", noise({3000, 100}), grey_ramp());
    running_program program("verbose=no huge");
    const auto canvas_width = [](const explorer& state) { return state.canvas.canvas_size().width; };
    const auto was_refused = [](const explorer& state) { return state.window_refused; };
    // The refusal comes only after the program has asked for the size and waited for the outcome,
    // hence the polling. Without it the checks below could run too early.
    ASSERT_TRUE(eventually([&] { return program.ask(was_refused); }));
    EXPECT_FALSE(program.is_shown("fatal_dialog"));
    EXPECT_EQ(program.ask(canvas_width), 2048);

    // A resize by the user has to be followed again after the refusal.
    program.server().resize(program.facts("canvas").shell, {700, 400});
    EXPECT_TRUE(eventually([&] { return program.ask(canvas_width) == 700; }));
}

TEST_F(image_files, an_image_loaded_in_a_new_process_continues_and_pans_as_one_calculated_there) {
    const char* view = "passes=1 maxiter=3000 periodicity=0";
    {
        // The scope ends this program before the next one starts, so the file alone carries the
        // unfinished calculation across.
        test_program interrupted(view);
        interrupted.draw_until_key(5);
        ASSERT_EQ(interrupted.status(), image_status::resumable);
        save_image(interrupted.state, "part.gif");
    }
    running_program program("verbose=no part.gif");
    ASSERT_TRUE(eventually([&] { return program.status() == image_status::resumable; }));
    EXPECT_EQ(program.facts("draw_fractal_menu_btn1").text, "Continue Calculation");
    program.key("d");
    EXPECT_EQ(program.capture(), in_colors(draw(view)));
    EXPECT_EQ(program.status(), image_status::complete);
    save_image_with_keys(program, "whole");

    const auto panned = [](running_program& shown) {
        shown.choose("zoom_pan_btn");
        // Moves the picture 61 to the right and 23 up. Both programs get the same drag, so their
        // captures differ only if the loaded image lacks something that the calculation needs.
        shown.drag("canvas", {100, 100}, {161, 77});
        shown.key("d");
        return shown.capture();
    };
    running_program loaded("verbose=no whole.gif");
    ASSERT_TRUE(eventually([&] { return loaded.status() == image_status::complete; }));
    running_program calculated(view);
    calculated.key("d");
    EXPECT_EQ(panned(loaded), panned(calculated));
}

TEST_F(image_files, a_smaller_image_asks_for_its_size_and_can_be_zoomed_at_once) {
    const picture small = saved_picture("small.gif", "type=julia", {320, 240});
    running_program program;
    choose_file(program, "r", "load_image_fsb", "small.gif");
    EXPECT_EQ(program.text("modal_dialog"), "The image size does not match the screen size.\n\n"
                                            "Window size =  640 x  480\nImage size  =  320 x  240\n\n"
                                            "Resize the window for this image?");
    program.click("modal_dialog.OK");
    EXPECT_TRUE(eventually([&] { return program.facts("canvas").place.size() == small.size; }));
    program.settle();
    EXPECT_EQ(program.capture(), in_colors(small));
    EXPECT_TRUE(program.facts("zoom_pan_btn").sensitive);
    // No new calculation comes between the load and this drag. The cancel entry can be chosen only
    // because the drag has made a box.
    program.drag("canvas", {100, 80}, {140, 110});
    EXPECT_TRUE(program.facts("zoom_cancel_btn").sensitive);
    program.choose("zoom_in_btn");
    EXPECT_EQ(program.status(), image_status::complete);
    EXPECT_NE(program.capture(), in_colors(small));

    program.choose("reset_menu_btn_2");
    program.key("s");
    EXPECT_EQ(program.text("inform_dialog"), "No image to save!");
    EXPECT_FALSE(program.is_shown("save_image_fsb"));
}

} // namespace
} // namespace varquin
