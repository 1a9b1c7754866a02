/*
 * Drives the options window with keys, clicks and scales, then compares a captured canvas with a
 * separately drawn picture, or reads the stored maxiter through ask.
 */
#include "window/running_program.h"

namespace varquin {
namespace {

using basic_options = window_test;

// Reads the setting that the program holds, which can differ from the number on the dialog's
// scale.
int maxiter_of(running_program& program) {
    return program.ask([](const explorer& state) { return state.settings.iteration.maxiter; });
}

TEST_F(basic_options, what_is_chosen_is_what_the_next_image_uses) {
    running_program program("maxiter=50");
    program.key("x");
    for (const char* toggle : {"one_pass_toggle", "inside_zmag_toggle", "outside_real_toggle"})
        program.click(toggle);
    EXPECT_FALSE(program.facts("inside_color_scale").sensitive);
    program.set_scale("decomposition_scale", 100);
    program.click("basic_dialog_done_btn");
    program.key("d");
    const screenshot expected = in_colors(draw("passes=1 maxiter=50 inside=zmag outside=real decomp=64"));
    EXPECT_TRUE(eventually([&] { return program.capture() == expected; }));
}

TEST_F(basic_options, only_apply_and_done_store_and_an_untouched_scale_keeps_its_value) {
    running_program program("maxiter=40000");
    program.key("d");
    program.key("x");
    // The scale shows 32767 for a stored 40000, so an Apply that simply copied the scale would
    // lose 7233 iterations.
    EXPECT_EQ(program.value("iteration_scale"), 32767);
    program.click("basic_dialog_defaults_btn");
    EXPECT_EQ(program.value("iteration_scale"), 127);
    program.click("basic_dialog_reset_btn");
    program.click("basic_dialog_apply_btn");
    // These defaults come after the Apply and are dropped when the window is closed, so 127 must
    // not be stored yet.
    program.click("basic_dialog_defaults_btn");
    program.close_window("basic_options_dialog");
    EXPECT_EQ(maxiter_of(program), 40000);
    EXPECT_EQ(program.status(), image_status::complete);

    program.key("x");
    program.click("basic_dialog_defaults_btn");
    program.click("basic_dialog_done_btn");
    EXPECT_EQ(maxiter_of(program), 127);
    EXPECT_EQ(program.status(), image_status::parameters_changed);
}

} // namespace
} // namespace varquin
