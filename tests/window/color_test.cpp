/*
 * Checks the program's colours on two levels: palette_of reads the colour table inside the
 * program, while capture reads the pixels on the display. The expected pixels come from draw and
 * in_colors, with a table worked out in the test. The display may lag behind the program, so
 * comparisons of whole pictures are repeated through eventually. Tests of the palette editor call
 * open_editor first, then pick cells and work its scales, menus and buttons.
 */
#include "palette/cell_grid.h"
#include "support/palettes.h"
#include "window/running_program.h"

namespace varquin {
namespace {

color_table palette_of(running_program& program) {
    return program.ask([](const explorer& state) { return state.colors.palette; });
}

// Beside the main window, where it neither covers the canvas nor is covered by other dialogs.
void open_editor(running_program& program) {
    constexpr point aside{720, 30};
    program.key("e");
    const x_window shell = program.wait_for("editpal_options_dialog").shell;
    // The move is asked for again on each try until the program reports the new place, since one
    // request could come before the window manager has placed the dialog.
    ASSERT_TRUE(eventually([&] {
        program.server().move(shell, aside);
        return program.wait_for("editpal_options_dialog").place.x >= aside.x;
    }));
}

point middle_of_cell(int index) {
    return {cell_corner(index).x + 10, cell_corner(index).y + 10};
}

void click_cell(running_program& program, int index, int button = 1) {
    program.click_at("palette_colorbox", middle_of_cell(index), button);
}

void choose_item(running_program& program, const std::string& menu, int item) {
    program.click(menu + ".OptionButton");
    // Motif takes a click that comes very soon after the one that opened the menu for a part of that.
    const std::string button = fmt::format("{}.button_{}", menu, item);
    // Repeated until the menu has gone, which is the sign that the item was taken.
    do
        program.click(button);
    while (program.is_shown(button));
}

bool comes_to_show(running_program& program, const std::string& widget, point at, rgb color) {
    return eventually([&] { return program.capture(widget)(at.x, at.y) == color; });
}

// The circle of a click on the canvas, in the middle, shows on every side whatever the colours beneath it.
void expect_circle_at_centre(const screenshot& plain, const screenshot& marked) {
    for (const point side : {point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const auto shows_at = [&](int radius) {
            const point at{320 + radius * side.x, 240 + radius * side.y};
            return marked(at.x, at.y) != plain(at.x, at.y);
        };
        // A difference at either radius is enough. For the side {1, 0} these are the pixels (325,
        // 240) and (326, 240).
        EXPECT_TRUE(shows_at(5) || shows_at(6)) << side.x << ", " << side.y;
    }
}

struct color_window : window_test {
    // The member numbered is declared below but is initialised before this body runs.
    color_window() { write_text("numbered.map", map_text(numbered)); }

    const color_table numbered = numbered_palette();
};

TEST_F(color_window, the_picture_cycles_until_it_is_stopped_even_at_full_speed) {
    running_program program("map=numbered.map cyclerange=1/200");
    program.key("Right");
    EXPECT_EQ(palette_of(program), numbered) << "there is no picture yet";
    program.key("d");
    program.key("Right");
    color_table stepped = numbered;
    // One step moves entries 1 to 200 by one place: entry 1 gets the old 2, and entry 200 the old
    // 1. Entry 0 and those from 201 on stay, in line with cyclerange=1/200. The last argument is
    // one past the end of the range.
    std::rotate(&stepped[1], &stepped[2], &stepped[201]);
    const picture image = draw("");
    EXPECT_TRUE(eventually([&] { return program.capture() == in_colors(image, stepped); }));

    program.key("c");
    for (int i = 0; i < 12; ++i)
        program.key("Up");
    for (int i = 0; i < 3; ++i) {
        // A new reference is taken each time, so the picture has to go on changing and not change
        // just once.
        const screenshot before = program.capture();
        EXPECT_TRUE(eventually([&] { return program.capture() != before; }));
    }
    program.key("c");
    const color_table stopped = palette_of(program);
    EXPECT_TRUE(eventually([&] { return program.capture() == in_colors(image, stopped); }));
    // Cycling only moves colours about, so the table must hold the same ones after whatever number
    // of steps.
    EXPECT_TRUE(std::ranges::is_permutation(stopped, numbered));
}

TEST_F(color_window, maps_are_saved_and_loaded_through_the_file_boxes) {
    running_program program;
    program.key("l");
    program.type("load_map_fsb.Text", "numbered.map");
    program.key("load_map_fsb.Text", "Return");
    program.key("m");
    program.type("save_palette_fsb.Text", "copy");
    program.key("save_palette_fsb.Text", "Return");
    // The saved text must equal the loaded one, which checks reading and writing together.
    EXPECT_EQ(text_of("copy"), map_text(numbered));
}

TEST_F(color_window, modifiers_choose_the_mode_of_a_random_palette) {
    running_program program;
    program.key("d");
    program.key("Control+F1");
    // The same chord is pressed twice: first the red of entry 0 must be high, then that of entry
    // 255.
    EXPECT_GE(palette_of(program)[0].red, 234);
    program.key("Control+F1");
    EXPECT_GE(palette_of(program)[255].red, 234);

    program.choose("coloredit_rand_btn");
    for (const char* button : {"randmap_mode_6_toggle", "randmap_func_1_toggle", "randmap_apply_button"})
        program.click(button);
    EXPECT_EQ(palette_of(program)[255], palette_of(program)[0]);
    program.key("Shift_L");
    for (const auto& [down, toggle] :
         {std::pair{true, "randmap_mode_1_toggle"}, {false, "randmap_mode_6_toggle"}}) {
        // Holding Shift must show mode 1, and letting it go must bring back mode 6, which was
        // clicked above.
        program.server().set_key("Shift_L", down);
        EXPECT_EQ(program.value(toggle), 1) << toggle;
    }
}

struct editor_on_display : color_window, testing::WithParamInterface<int> {};

TEST_P(editor_on_display, a_picked_colour_follows_its_scale_and_done_keeps_it) {
    running_program program("-private", {.depth = GetParam()});
    program.key("d");
    open_editor(program);
    const screenshot plain = program.capture();
    program.click("canvas");
    EXPECT_EQ(program.text("primary_colorbox_label"), "  1");
    expect_circle_at_centre(plain, program.capture());

    program.set_scale("secondary_green_scale", 0);
    program.set_scale("primary_red_scale", 0);
    // Just the red of entry 1 is expected to differ, the cell that the click on the canvas picked.
    color_table edited = default_palette();
    edited[1].red = 0;
    const bool true_color = GetParam() == 24;
    // The colour boxes are compared at depth 24 only; at depth 8 the palette and the final picture
    // have to do.
    if (true_color) {
        EXPECT_TRUE(comes_to_show(program, "palette_colorbox", middle_of_cell(1), edited[1]));
        EXPECT_TRUE(comes_to_show(program, "primary_active_colorbox", {30, 12}, edited[1]));
    }
    program.click("editpal_options_done_btn");
    open_editor(program);
    // Changed on a second visit that ends without Done, so this blue must not reach the table.
    program.set_scale("primary_blue_scale", 200);
    program.close_window("editpal_options_dialog");
    EXPECT_EQ(palette_of(program), edited);
    EXPECT_TRUE(eventually([&] { return program.capture() == in_colors(draw(""), edited); }));
}

INSTANTIATE_TEST_SUITE_P(depth, editor_on_display, testing::Values(24, 8));

TEST_F(color_window, the_pick_circle_shows_where_neighbouring_cells_are_alike) {
    color_table pairs = numbered;
    // Entries 0 and 1 become equal, then 2 and 3, up to 254 and 255. A circle that took its colour
    // from the neighbouring entry could not be seen.
    for (int i = 0; i < 256; i += 2)
        pairs[i + 1] = pairs[i];
    write_text("pairs.map", map_text(pairs));
    running_program program("-private map=pairs.map", {.depth = 8});
    program.key("d");
    open_editor(program);
    const screenshot plain = program.capture();
    program.click("canvas");
    expect_circle_at_centre(plain, program.capture());
}

TEST_F(color_window, the_pick_circle_keeps_the_zoom_box_whole_and_leaves_no_trace_of_it) {
    running_program program;
    program.key("d");
    const screenshot plain = program.capture();
    program.drag("canvas", {100, 100}, {300, 200});
    const screenshot boxed = program.capture();
    open_editor(program);
    // The piece of the canvas under the circle is painted afresh, and the box's corner drawn again.
    program.click_at("canvas", {102, 102});
    EXPECT_EQ(program.capture()(100, 100), boxed(100, 100));
    // Cancelling must bring back the pixel from before the box, even though the circle was painted
    // near this corner in between.
    program.choose("zoom_cancel_btn");
    EXPECT_EQ(program.capture()(100, 100), plain(100, 100));
}

TEST_F(color_window, the_range_menu_works_on_the_clicked_range_and_can_be_undone) {
    running_program program("map=numbered.map");
    open_editor(program);
    click_cell(program, 34);
    // A single cell is no range yet, so the item is greyed until button 2 sets the other end at
    // 40.
    EXPECT_FALSE(program.facts("coloredit_range_menu.button_6").sensitive);
    click_cell(program, 40, 2);
    choose_item(program, "coloredit_range_menu", 6);
    program.set_scale("skipval_scale", 2);
    program.key("skipval_dialog", "Return");
    choose_item(program, "coloredit_range_menu", 10);
    // The red of cell 34 is expected to go from 34 to 221. The undo that follows takes this back
    // and leaves the earlier edit, hence the one undo that remains.
    EXPECT_EQ(program.value("primary_red_scale"), 255 - 34);
    choose_item(program, "coloredit_edit_menu", 1);
    EXPECT_EQ(program.text("coloredit_edit_menu.OptionButton"),
              "Undo last edit (    1 undo's available)           ");
    color_table striped = numbered;
    // In the range 34 to 40 a skip of 2 makes a step of 3: 34, 37, 40. Between the two ends this
    // leaves cell 37 as the one that changes.
    striped[37].blue = 131;
    EXPECT_EQ(palette_of(program), striped);

    program.click("secondary_active_button");
    EXPECT_EQ(program.text("primary_active_button"), "Inactive");
    EXPECT_EQ(program.text("secondary_colorbox_label"), " 34");
}

TEST_F(color_window, freestyle_paints_from_the_grid_and_its_dialog_closes_with_the_editor) {
    running_program program("map=numbered.map");
    open_editor(program);
    program.click("editpal_options_freestyle_btn");
    program.click("freestyle_wrap_on_toggle");
    EXPECT_EQ(program.value("freestyle_mode_on_toggle"), 1);
    program.set_scale("freestyle_transp_scale", 0);
    program.set_scale("freestyle_range_scale", 511);
    click_cell(program, 100);
    program.move_to("palette_colorbox", middle_of_cell(30));
    // Button 2 must end the painting, which the off toggle shows; Done then stores the result.
    click_cell(program, 31, 2);
    EXPECT_EQ(program.value("freestyle_mode_off_toggle"), 1);
    program.click("editpal_options_done_btn");
    EXPECT_FALSE(program.is_shown("freestyle_dialog"));
    EXPECT_EQ(palette_of(program)[100], numbered[255]);
    // Cell 228 lies 128 places from 100, as far as a ring of 256 cells allows, and must keep its
    // colour.
    EXPECT_EQ(palette_of(program)[228], numbered[228]);
}

TEST_F(color_window, the_cycle_range_opens_on_the_settings_and_is_stored_in_order) {
    running_program program("cyclerange=10/20");
    open_editor(program);
    program.click("editpal_options_cyclerange_btn");
    // The other end stays at the 20 it opened with. The two are now in falling order, and Done
    // must store them as 20 to 200.
    program.set_scale("cycle_from_scale", 200);
    program.click("cyclerange_done_button");
    EXPECT_EQ(program.ask([](const explorer& state) { return state.settings.cycling; }),
              (cycle_range{20, 200}));
}

} // namespace
} // namespace varquin
