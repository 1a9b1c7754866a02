/*
 * Walks the real program through the dialogs which turn a stored image into a 3D scene, and checks
 * the picture, the files, the settings or the help that come out. The fixture writes in.gif before
 * each test. Tests of the chain enter it through choose_file and answer the dialogs in the order
 * the program brings them up, so a step that is left out or moved makes the next click wait for a
 * widget that is not there. Settings are read inside the running program by three_d_of, not from
 * the widgets.
 */
#include "support/surfaces.h"
#include "window/running_program.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// The base class is constructed first, so the scratch directory is already the current one when
// in.gif is written.
struct transform_dialogs : window_test {
    transform_dialogs() { write_flat("in.gif"); }
};

void choose_file(running_program& program) {
    program.key("3");
    program.type("load_transform_fsb.Text", "in.gif");
    program.click("load_transform_fsb.OK");
}

// The toggles of these boxes share one name, and stand in cells of equal size.
void click_toggle(running_program& program, const std::string& box, point cell) {
    // The toggle gives only its size; the click is placed relative to the box. Cells repeat every
    // size plus 3 pixels, and 12 more lands inside one: with toggles of 80 x 20, cell {1, 0} is
    // clicked at {95, 12} and cell {0, 3} at {12, 81}.
    const extent size = program.wait_for(box + "_btn").place.size();
    program.click_at(box, {cell.x * (size.width + 3) + 12, cell.y * (size.height + 3) + 12});
}

// The result crosses between processes as raw bytes, so three_d_settings must stay trivially
// copyable. The lambda cannot capture anything, because a new one is made from its type inside the
// program.
three_d_settings three_d_of(running_program& program) {
    return program.ask([](const explorer& state) { return state.settings.three_d; });
}

TEST_F(transform_dialogs, the_chain_ends_in_the_picture_and_its_targa_file) {
    running_program program;
    choose_file(program);
    click_toggle(program, "targa_radio_box", {1, 0});
    program.click("three_d_params_done_btn");
    click_toggle(program, "three_d_fill_radio_box", {0, 3});
    program.click("three_d_fill_done_btn");

    // A map file that cannot be found must leave the dialog open behind the caution, so that
    // another name can be typed into the same field.
    program.type("check_mapfile_textfield", "missing");
    program.key("check_mapfile_textfield", "Return");
    program.click("caution_dialog.OK");
    program.type("check_mapfile_textfield", "*");
    program.click("check_mapfile_dialog_done_btn");

    program.set_scale("planar_x_rot_scale", 30);
    program.click("three_d_planar_done_btn");
    program.set_scale("bg_red_scale", 7);
    program.click("light_src_dialog_done_btn");

    // The x scale supplies the first 30; the other two angles are the defaults. The fourth row of
    // the fill box has to mean filltype=2 for the pictures to agree.
    transforming_program same("filltype=2 rotation=30/30/0");
    const picture drawn = same.draw();
    EXPECT_TRUE(eventually([&] { return program.capture() == in_colors(drawn, same.state.colors.palette); }));
    const true_color_picture targa = read_targa("fract001.tga");
    // The 7 comes from bg_red_scale; green and blue were left as the dialog offered them. The file
    // is read only after the screen has matched.
    EXPECT_EQ(targa(0, 0), (rgb{7, 153, 200}));
    EXPECT_EQ(targa(320, 240), sand);
}

TEST_F(transform_dialogs, a_stereo_scene_takes_the_other_way_and_can_wait_for_create_image) {
    running_program program("bright=150/100");
    choose_file(program);
    click_toggle(program, "sphere_radio_box", {0, 0});
    click_toggle(program, "stereo_radio_box", {1, 0});
    click_toggle(program, "ray_trace_radio_box", {3, 1});
    // Picking a ray trace format has already replaced the output name, before anything is typed.
    EXPECT_EQ(program.text("output_fname_textfield"), "fract001.ray");
    program.type("output_fname_textfield", "globe.dxf");
    program.click("three_d_params_done_btn");

    EXPECT_EQ(program.value("interocular_distance_scale"), 3);
    // Of bright=150/100, the red scale has to show the second number.
    EXPECT_EQ(program.value("red_brightness_scale"), 100);
    program.click("funny_glasses_dialog_done_btn");
    // With this stereo mode the map field is filled in beforehand, so Done is enough.
    EXPECT_EQ(program.text("check_mapfile_textfield"), "glasses1.map");
    program.click("check_mapfile_dialog_done_btn");

    program.click("three_d_planar_dialog_dflt_btn");
    EXPECT_EQ(program.value("planar_long_start_scale"), 180);
    // This check does not wait, so it relies on the scale read just before, which proves that the
    // dialog is up.
    EXPECT_FALSE(program.is_shown("planar_perspective_scale"));
    program.click("three_d_planar_done_btn");
    EXPECT_EQ(three_d_of(program).perspective, 0);
    program.click("targa_overlay_yes_toggle");
    program.click("light_src_dialog_done_btn");
    // Cancelling this last dialog gives up neither the scene nor its settings: nothing is written
    // yet, and the next drawing produces the file.
    program.click("check_tgafile_dialog_cancel_btn");

    EXPECT_FALSE(scratch.file_names().contains("globe.dxf"));
    program.key("d");
    EXPECT_THAT(text_of("globe.dxf"), testing::HasSubstr("3DFACE"));
}

TEST_F(transform_dialogs, each_step_of_the_chain_has_its_own_help) {
    // Each topic's text holds its own number, so the window shows which topic a button really
    // opened.
    for (int topic = 1; topic <= 164; ++topic)
        write_text(fmt::format("help.{}", topic), fmt::format("Text {}", topic));
    // With stereo=1 the chain also passes through the glasses dialog.
    running_program program("helpdir=" + scratch.path().string() + " stereo=1 targa_out=yes");
    // The leaving button is passed in full because it does not always follow from the prefix: the
    // targa file step is left by its cancel button.
    const auto help_then_done = [&](const std::string& prefix, const std::string& done, int topic) {
        program.click(prefix + "help_btn");
        EXPECT_EQ(program.text("text_window"), fmt::format("Text {}", topic)) << prefix;
        program.click("read_help_dialog_done_button");
        program.click(done);
    };
    choose_file(program);
    help_then_done("three_d_params_", "three_d_params_done_btn", 6);
    help_then_done("three_d_fill_", "three_d_fill_done_btn", 2);
    help_then_done("funny_glasses_dialog_", "funny_glasses_dialog_done_btn", 4);
    help_then_done("check_mapfile_dialog_", "check_mapfile_dialog_done_btn", 4);
    help_then_done("three_d_planar_", "three_d_planar_done_btn", 8);
    // This has to be set before the light source dialog is left, since it brings up the targa file
    // step.
    program.click("targa_overlay_yes_toggle");
    help_then_done("light_src_dialog_", "light_src_dialog_done_btn", 5);
    help_then_done("check_tgafile_dialog_", "check_tgafile_dialog_cancel_btn", 5);
    program.key("i");
    help_then_done("three_d_dialog_", "three_d_dialog_done_btn", 8);
}

// The coarseness was accepted with Done in the first dialog, yet closing the second must drop it
// too: the settings have to equal freshly constructed ones.
TEST_F(transform_dialogs, cancel_abandons_the_transform) {
    running_program program;
    choose_file(program);
    program.set_scale("coarseness_scale", 50);
    program.click("three_d_params_done_btn");
    program.close_window("three_d_fill_dialog");
    EXPECT_EQ(three_d_of(program), three_d_settings{});
    EXPECT_FALSE(program.ask([](const explorer& state) { return state.settings.source.image_3d_mode; }));
}

TEST_F(transform_dialogs, a_3d_entry_without_a_file_asks_for_one) {
    // The entry turns 3D on but names no image, which is what makes the program ask.
    write_text("x.par", "hills { 3d=yes }\n");
    running_program program;
    program.choose("load_saved_par_btn");
    program.type("saved_cmd_fsb.Text", "x.par");
    program.click("saved_cmd_fsb.OK");
    program.click("command_selection_dialog.OK");
    EXPECT_TRUE(program.wait_for("load_transform_fsb").shown);
}

TEST_F(transform_dialogs, the_options_dialog_stores_its_own_settings_and_keeps_what_it_cannot_show) {
    running_program program("rotation=-20/30/0 roughness=77");
    program.key("i");
    program.click("photo_stereo_toggle");
    program.click("three_d_dialog_done_btn");
    // The x angle comes from the command line and the stereo mode from the toggle. The 30/0 in the
    // option equals the defaults, so those angles need no mention here.
    EXPECT_EQ(three_d_of(program),
              (three_d_settings{.x_rotation = -20, .roughness = 77, .stereo = stereo_mode::photo}));

    program.key("i");
    program.click("three_d_dialog_defaults_btn");
    program.click("three_d_dialog_done_btn");
    // The defaults button resets the angle and the stereo mode, but roughness keeps its 77 from
    // the command line.
    EXPECT_EQ(three_d_of(program), three_d_settings{.roughness = 77});
}

} // namespace
} // namespace varquin
