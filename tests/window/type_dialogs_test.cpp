/*
 * Works the dialogs for choosing a fractal type and filling in what that type needs, and checks
 * the messages, the settings and the image that follow. The helpers type a name into a selection
 * dialog and press its OK, as most tests begin by doing. Results are compared with a program set
 * up by equivalent command line options, so the dialogs and the options must lead to the same
 * state.
 */
#include "window/running_program.h"

#include <map>
#include <sstream>

namespace varquin {
namespace {

using type_dialogs = window_test;

// Both the text field and the button are reached by a path below the dialog's name, so this works
// for any dialog with children called Text and OK.
void choose_from(running_program& program, const std::string& list, const std::string& name) {
    program.type(list + ".Text", name);
    program.click(list + ".OK");
}

void choose_type(running_program& program, const std::string& name) {
    program.key("t");
    choose_from(program, "type_selection_dialog", name);
}

TEST_F(type_dialogs, the_list_takes_only_its_own_names_and_comes_back_after_being_closed) {
    running_program program;
    // An image is drawn first so that the status has something to lose: closing the dialog later
    // must leave it complete.
    program.key("d");
    program.key("t");
    EXPECT_EQ(program.text("type_selection_dialog.Text"), "mandel");
    // The capital letter matters: names are compared exactly, so this differs from the offered
    // mandel.
    choose_from(program, "type_selection_dialog", "Mandel");
    EXPECT_EQ(program.text("type_selection_error_dialog"), "Fractal type \"Mandel\" does not exist.");
    program.click("type_selection_error_dialog.OK");

    program.type("type_selection_dialog.Text", "");
    program.click("type_selection_dialog.Help");
    EXPECT_EQ(program.text("caution_dialog"), "No fractal type selected.");
    program.click("caution_dialog.OK");

    program.close_window("type_selection_dialog");
    EXPECT_EQ(program.status(), image_status::complete);
    // The dialog was closed by its window, not by its own buttons, and must still open again and
    // work.
    choose_type(program, "unity");
    EXPECT_EQ(program.text("inform_dialog"), "Fractal type \"unity\" needs no parameters");
}

// Whatever a type needs next opens, and the parameters it shows are taken back as they stand.
TEST_F(type_dialogs, every_offered_type_leads_to_what_it_needs) {
    // The types that do not go straight to the parameter dialog; a name missing from here is
    // expected to open that one.
    const std::map<std::string, std::string> exceptions = {
        {"sierpinski", "inform_dialog"}, {"unity", "inform_dialog"}, {"julibrot", "orbit_selection_dialog"},
        {"formula", "formula_file_fsb"}, {"ifs", "ifs_file_fsb"},    {"lsystem", "lsystem_file_fsb"}};
    running_program program;
    program.key("t");
    // The items come one to a line, so getline yields one type at a time. They must be read while
    // the dialog is still open.
    std::istringstream list(program.text("type_selection_dialog.ItemsList"));
    program.close_window("type_selection_dialog");
    int count = 0;
    for (std::string name; std::getline(list, name); ++count) {
        choose_type(program, name);
        const auto exception = exceptions.find(name);
        const std::string next =
            exception == exceptions.end() ? "type_specific_param_dialog" : exception->second;
        ASSERT_TRUE(program.wait_for(next).shown) << name;
        if (next == "inform_dialog") {
            program.click("inform_dialog.OK");
        } else if (next == "type_specific_param_dialog") {
            // Done is pressed on untouched values, so the text shown for each number must be
            // accepted when it is read back.
            program.click("param_done_btn");
            // Neither check waits. They are meaningful because a click returns only when the
            // program has dealt with it.
            EXPECT_FALSE(program.is_shown(next)) << name;
            EXPECT_FALSE(program.is_shown("caution_dialog")) << name;
        } else {
            // Closed so that the key for the next type reaches the main window with nothing left
            // open.
            program.close_window(next);
        }
    }
    // An empty or shortened list would pass the loop without complaint; the count catches that.
    EXPECT_EQ(count, 97);
}

TEST_F(type_dialogs, typed_parameters_and_a_typed_centre_reach_the_next_image) {
    running_program program;
    choose_type(program, "julia");
    program.type("type_param_textfield_1", "1.5x");
    program.click("param_done_btn");
    EXPECT_EQ(program.text("caution_dialog"), "Cannot resolve floating point number \"1.5x\".");
    program.click("caution_dialog.OK");
    program.click("param_reset_btn");
    // This is 0.3 written with 17 significant digits, which is enough to get the same double back.
    EXPECT_EQ(program.text("type_param_textfield_1"), "+0.29999999999999999");
    program.type("type_param_textfield_1", "-1");
    // An empty field counts as 0, as the params=-1/0 below shows.
    program.type("type_param_textfield_2", "");

    program.click("param_corners_btn");
    program.click("corners_crnr_btn");
    program.type("magnification_textfield", "2");
    // Going to the corners dialogs and back must keep what was typed.
    program.click("corners_type_parm_btn");
    EXPECT_EQ(program.text("type_param_textfield_1"), "-1");
    EXPECT_FALSE(program.is_shown("corner_param_dialog"));
    // Closing the window here does not undo anything: the image below still uses the typed
    // parameters and the magnification.
    program.close_window("type_specific_param_dialog");

    program.key("d");
    const screenshot expected = in_colors(draw("type=julia params=-1/0 center-mag=0/0/2"));
    EXPECT_TRUE(eventually([&] { return program.capture() == expected; }));
}

TEST_F(type_dialogs, a_julibrot_is_set_up_in_three_steps) {
    running_program program;
    choose_type(program, "julibrot");
    EXPECT_EQ(program.text("orbit_selection_dialog.Text"), "julia");
    choose_from(program, "orbit_selection_dialog", "quat");
    // Each field gets its own number, so a mix-up shows in the comparison. The option lists the
    // first four in another order, 1/3/2/4, and the fifth leads julibrot3d.
    for (const std::string row : {"1", "2", "3", "4", "5"})
        program.type("orbit_param_textfield_" + row, row);
    program.click("orbit_param_done_btn");

    // This name is refused, and the dialog must stay open for the next try.
    program.type("orbit_3d_param_textfield_1", "blue");
    program.click("orbit_3d_param_done_btn");
    program.click("caution_dialog.OK");
    program.type("orbit_3d_param_textfield_1", "lefteye");
    program.type("orbit_3d_param_textfield_4", "9");
    program.click("orbit_3d_param_done_btn");
    EXPECT_FALSE(program.is_shown("julibrot_3d_parm_dialog"));
    // Only the julibrot part of the settings is compared, against one built from options.
    EXPECT_EQ(program.ask([](const explorer& state) { return state.settings.julibrot; }),
              test_program("orbitname=quat julibrotfromto=1/3/2/4 julibrot3d=5/8/9").state.settings.julibrot);
}

} // namespace
} // namespace varquin
