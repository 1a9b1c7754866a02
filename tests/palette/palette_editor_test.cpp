#include "palette/cell_grid.h"
#include "palette/colors_fixture.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr rgb white{255, 255, 255};

struct editing : colors_fixture {
    editing() { tools.start_palette_editor(); }

    void select(int start, int end) {
        editor.pick(start);
        editor.select_range_end(end);
    }

    std::vector<int> reds(int first, int last) const {
        std::vector<int> values;
        for (const int index : entries_from(first, last))
            values.push_back(palette[index].red);
        return values;
    }

    palette_editor& editor = tools.editor;
};

TEST(cell_grid, only_the_inside_of_a_cell_in_use_is_hit) {
    EXPECT_EQ(cell_at_point({24, 45}, 256), 33);
    EXPECT_EQ(cell_at_point({40, 61}, 256), 33);
    for (const point miss :
         {point{23, 45}, {41, 45}, {24, 44}, {24, 62}, {346, 10}, {10, 346}, {-10, 31}, {31, -10}})
        EXPECT_EQ(cell_at_point(miss, 256), std::nullopt) << miss.x << ' ' << miss.y;
    EXPECT_EQ(cell_at_point({10 + 4 * 21, 10}, 4), std::nullopt);
}

TEST(color_edits, each_does_what_its_name_says) {
    using enum color_edit;
    const std::pair<color_edit, rgb> cases[] = {
        {swap_red_green, {3, 252, 128}}, {swap_green_blue, {252, 128, 3}}, {swap_blue_red, {128, 3, 252}},
        {invert, {3, 252, 127}},         {brighten, {255, 8, 133}},        {darken, {247, 0, 123}}};
    for (const auto& [edit, result] : cases)
        EXPECT_EQ(edited({252, 3, 128}, edit), result);
}

TEST_F(editing, smoothing_is_straight_or_follows_the_gamma) {
    palette[10] = {};
    palette[20] = white;
    select(20, 10);
    editor.smooth_palette_range(0);
    EXPECT_THAT(reds(9, 21), ElementsAre(9, 0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 21));
    editor.set_gamma(500);
    editor.smooth_palette_range(0);
    EXPECT_THAT(reds(10, 20), ElementsAre(0, 3, 12, 28, 50, 78, 113, 154, 201, 255, 255));
}

TEST_F(editing, an_exclusive_gradient_runs_round_the_end_and_never_overshoots) {
    palette[10] = {};
    palette[20] = white;
    select(10, 20);
    editor.toggle_range_mode();
    editor.set_gamma(500);
    editor.smooth_palette_range(0);
    EXPECT_THAT(reds(9, 12), ElementsAre(0, 0, 11, 12));
    for (int i = 21; i <= 266; ++i)
        ASSERT_LE(palette[i % 256].red, palette[(i - 1) % 256].red) << i;

    editor.stripe_range(100);
    EXPECT_EQ(palette[223], rgb{});
}

TEST_F(editing, stripes_leave_colours_out_and_need_a_range) {
    palette[10] = white;
    const color_table before = palette;
    editor.stripe_range(2);
    EXPECT_EQ(palette, before);
    select(0, 10);
    editor.stripe_range(2);
    EXPECT_THAT(reds(0, 10), ElementsAre(0, 1, 2, 76, 4, 5, 153, 7, 8, 229, 255));
    EXPECT_EQ(editor.history().undo_count(), 1);
}

TEST_F(editing, a_range_edit_covers_the_range_or_all_the_rest) {
    select(9, 5);
    editor.edit_range(color_edit::invert);
    EXPECT_EQ(changed_since(numbered), entries_from(5, 9));
    editor.toggle_range_mode();
    editor.edit_range(color_edit::invert);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(palette[i].red, 255 - i);
}

TEST_F(editing, a_paste_is_cut_to_the_shorter_range_and_cancelling_empties_the_memory) {
    select(1, 3);
    editor.toggle_range_mode();
    editor.copy_range_to_memory();
    select(40, 44);
    editor.paste_range(paste_order::reverse);
    select(46, 47);
    editor.paste_range(paste_order::forward);
    editor.cancel_range_selection();
    select(40, 48);
    editor.paste_range(paste_order::forward);
    EXPECT_THAT(reds(40, 48), ElementsAre(40, 41, 3, 2, 1, 45, 1, 2, 48));
    EXPECT_EQ(editor.history().undo_count(), 3);
}

TEST_F(editing, undo_is_a_line_that_refuses_steps_when_it_is_full) {
    program.state.settings.program.undo = 3;
    editor.keep_edits();
    editor.pick(1);
    editor.hover(2);
    editor.copy_inactive_to_active();
    const color_table after_first = palette;
    EXPECT_EQ(palette[1], numbered[2]);
    tools.randomize_palette(palette_function::one_segment, ramp_mode::block);
    const color_table after_second = palette;
    editor.edit_active_color(color_edit::invert);
    editor.copy_active_to_inactive();
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Out of memory for palette editor undo")));

    for (int i = 0; i < 3; ++i)
        editor.undo_palette_edit();
    EXPECT_EQ(palette, numbered);
    for (int i = 0; i < 3; ++i)
        editor.redo_palette_edit();
    EXPECT_EQ(palette, after_second);
    editor.undo_palette_edit();
    editor.edit_active_color(color_edit::darken);
    EXPECT_EQ(editor.history().redo_count(), 0);
    editor.undo_palette_edit();
    EXPECT_EQ(palette, after_first);
}

TEST_F(editing, cancel_returns_to_what_was_last_accepted_or_else_to_the_start_up_colours) {
    colors.saved_palette.reset();
    editor.undo_all_edits();
    EXPECT_EQ(palette, default_palette());

    colors.saved_palette.reset();
    editor.set_component(7, &rgb::blue, 99);
    editor.keep_edits();
    editor.set_component(8, &rgb::blue, 99);
    tools.close_palette_editor(editor_outcome::discard);
    EXPECT_THAT(changed_since(default_palette()), ElementsAre(7));
}

TEST_F(editing, the_canvas_gives_colours_unless_its_image_is_unfinished) {
    program.set("passes=1 maxiter=3000 periodicity=0");
    program.draw_until_key(2);
    tools.pick_on_canvas({80, 60});
    EXPECT_FALSE(editor.selection().pick_circle);

    const picture image = program.draw();
    tools.pick_on_canvas({40, 40});
    tools.hover_on_canvas({5, 5});
    EXPECT_EQ(editor.selection().active_index, image(40, 40));
    EXPECT_EQ(editor.selection().inactive_index, image(5, 5));
    editor.select_range_end(77);
    tools.hover_on_canvas({80, 60});
    EXPECT_EQ(editor.selection().inactive_index, 77);
}

struct freestyle : editing {
    freestyle() {
        blank[255] = {200, 0, 0};
        blank[0] = {0, 0, 200};
        palette = blank;
        editor.keep_edits();
        editor.start_adjusting_brush();
        editor.set_freestyle(freestyle_mode::on);
    }

    void paint(int index, std::optional<point> on_canvas = {}) {
        editor.hover(index);
        editor.pick(index, on_canvas);
    }

    color_table blank{};
};

TEST_F(freestyle, only_a_clicked_band_stays) {
    for (int index = 0; index < 256; ++index)
        editor.hover(index);
    paint(100);
    editor.hover(30);
    EXPECT_EQ(palette[30], (rgb{100, 0, 0}));
    tools.close_palette_editor(editor_outcome::keep);
    EXPECT_EQ(changed_since(blank), entries_from(94, 106));
    EXPECT_THAT(reds(94, 101), ElementsAre(25, 37, 50, 62, 75, 87, 100, 87));
    EXPECT_EQ(palette[106], (rgb{25, 0, 75}));
}

TEST_F(freestyle, a_band_at_the_edge_keeps_its_centre_and_is_cut_or_wraps) {
    editor.hover(2);
    EXPECT_EQ(changed_since(blank), entries_from(0, 8));
    EXPECT_EQ(palette[2], (rgb{100, 0, 0}));
    editor.set_freestyle(freestyle_mode::wraparound);
    editor.hover(2);
    EXPECT_THAT(changed_since(blank), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 252, 253, 254, 255));
    EXPECT_EQ(palette[252], (rgb{25, 0, 75}));
}

TEST_F(freestyle, the_brush_follows_gamma_transparency_and_automatic_endpoints) {
    editor.brush.transparency = 0;
    editor.brush.left_endpoint = automatic_endpoint;
    palette[94] = {200, 160, 0};
    editor.set_gamma(500);
    editor.hover(100);
    EXPECT_EQ(palette[106], (rgb{54, 0, 146}));
    EXPECT_EQ(palette[94], (rgb{200, 117, 0}));
}

TEST_F(freestyle, a_preview_neither_outlives_a_new_palette_nor_gets_into_the_history) {
    paint(100, point{5, 5});
    const color_table painted = palette;
    editor.hover(30);
    editor.edit_active_color(color_edit::invert);
    editor.undo_palette_edit();
    editor.redo_palette_edit();
    EXPECT_THAT(changed_since(painted), ElementsAre(100));

    editor.hover(60);
    colors.saved_palette = numbered;
    reset_color(program.state);
    editor.hover(200);
    EXPECT_FALSE(tools.keys_are_live());
    editor.select_range_end(7);
    EXPECT_EQ(palette, numbered);
    EXPECT_TRUE(tools.keys_are_live());
}

} // namespace
} // namespace varquin
