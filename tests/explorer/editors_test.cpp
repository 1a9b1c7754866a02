/*
 * Tests the editors for type parameters, corners and julibrot values as a dialog would use them.
 * An editor fills its texts from the explorer's state; a test overwrites some of them and calls
 * apply, which reads them back into the settings, reports what it cannot resolve and flags the
 * image if a value changed. Cancelling, resetting and taking defaults work on the same texts and
 * settings.
 */
#include "explorer/corner_editor.h"
#include "explorer/julibrot_editor.h"
#include "explorer/type_param_editor.h"
#include "fractals/type_table.h"
#include "settings/view.h"
#include "support/harness.h"

namespace varquin {
namespace {

using namespace testing;

// The pointer to member selects the part of each row to collect, such as its text.
std::vector<std::string> all(std::string edited_text::*part, const std::vector<edited_text>& lines) {
    std::vector<std::string> parts;
    for (const edited_text& line : lines)
        parts.push_back(line.*part);
    return parts;
}

// Rows beyond the given texts keep what they hold; more texts than rows make at() throw.
void type_in(std::vector<edited_text>& lines, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines.at(i).text = texts[i];
}

struct editor_test : Test {
    test_program program{"", small_canvas};
    explorer& state = program.state;
    user_settings& settings = state.settings;

    // As if an image had been made with these options.
    void start(std::string_view options) {
        ASSERT_TRUE(program.set(options));
        // Starting from a finished image makes is_flagged show just the changes made after this.
        state.progress.calc_state = image_status::complete;
    }

    bool is_flagged() const { return program.status() == image_status::parameters_changed; }
};

TEST(typed_numbers, are_valid_only_when_whole_and_within_their_type) {
    // Fractions are cut towards zero before the range is checked, so 2147483647.5 fits an int and
    // 2147483648 does not. Trailing characters, even a blank, make a text invalid but leave the
    // number before them usable. An empty text is a valid 0.
    const std::tuple<const char*, std::optional<int>, bool> cases[] = {
        {"", 0, true},         {" 12.9", 12, true},
        {"-3.7", -3, true},    {"2147483647.5", 2147483647, true},
        {"12 ", 12, false},    {"x", 0, false},
        {"nan", {}, false},    {"-inf", {}, false},
        {"1e999x", {}, false}, {"2147483648", {}, false}};
    for (const auto& [text, leading, is_valid] : cases) {
        EXPECT_EQ(scan_typed_number<int>(text).leading, leading) << text;
        EXPECT_EQ(scan_typed_number<int>(text).is_valid, is_valid) << text;
    }
    // The largest float is about 3.4e38, while a double reaches far beyond 1e39.
    EXPECT_FALSE(scan_typed_number<float>("1e39").is_valid);
    EXPECT_TRUE(scan_typed_number<double>("1e39").is_valid);
}

using editing_parameters = editor_test;

TEST_F(editing_parameters, each_type_has_its_own_rows) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"type=julia bailout=9", {"+0.29999999999999999", "+0.59999999999999998", "9"}},
        {"type=mandel potential=255/100/50", {"+0", "+0"}},
        {"type=bifurcation", {"+1000", "+0.66000000000000003", "ident"}},
        {"type=bifurcation params=1/2 function=exp", {"+1", "+2", "exp"}},
        {"type=hypercomplexj params=1/2/3/4/5/6", {"+1", "+2", "+3", "+4", "+5", "+6", "sin", "0"}},
        {"type=julia_inverse miim=depth/right params=1/2/3",
         {"+1", "+2", "+3", "Depth First", "Right First"}}};
    for (const auto& [options, texts] : cases) {
        // Each case gets its own program, so no option carries over to the next.
        test_program other(options);
        EXPECT_EQ(all(&edited_text::text, type_param_editor(other.state).texts), texts) << options;
    }
    EXPECT_EQ(type_param_editor(state).texts.back().label,
              "Bailout value (0 means use default)\n( mandel default is 4 )");

    start("type=formula");
    settings.iteration.formula_max_fn = 2;
    EXPECT_EQ(type_param_editor(state).texts.at(5).label, "Function number 2 :");
}

TEST_F(editing_parameters, untouched_texts_leave_every_type_as_it_is) {
    for (const fractal_type_row& row : fractal_type_table) {
        start("miim=run function=tan params=0.1/0.2/0.3/0.4");
        // The type is set directly, so each row of the table is met with the same parameters.
        // Values such as 0.1 must come back from their texts unchanged, which takes up to 17
        // digits, or the image would be flagged.
        settings.iteration.fractal_type = row.type;
        EXPECT_TRUE(type_param_editor(state).apply()) << row.name;
        EXPECT_FALSE(is_flagged()) << row.name;
        EXPECT_EQ(settings.iteration.fractal_type, row.type);
    }
}

TEST_F(editing_parameters, the_rows_before_a_refused_one_are_stored_and_flagged) {
    start("type=lambdafn");
    type_param_editor editor(state);
    // The attempts fail at the second, third and fourth row in turn. The 2 in the first row is
    // stored by the first attempt and flags the image, although apply returns false.
    for (const std::vector<std::string>& texts : std::initializer_list<std::vector<std::string>>{
             {"2", "1.5x", "cos"}, {"2", "", "Sin"}, {"2", "", "cos", "3e9"}}) {
        type_in(editor.texts, texts);
        EXPECT_FALSE(editor.apply());
        EXPECT_TRUE(is_flagged());
    }
    EXPECT_THAT(program.user.messages,
                ElementsAre("Cannot resolve floating point number \"1.5x\".",
                            "Cannot resolve trig function name \"Sin\".", "Cannot resolve integer \"3e9\"."));
    // Resetting shows the settings as they are now: the stored 2 and cos, 0 for the empty text,
    // and the old bailout in place of 3e9.
    editor.reset();
    EXPECT_THAT(all(&edited_text::text, editor.texts), ElementsAre("+2", "+0", "cos", "0"));
}

TEST_F(editing_parameters, methods_are_read_by_their_words) {
    start("type=julia_inverse");
    type_param_editor editor(state);
    type_in(editor.texts, {"0", "0", "4", "random walk", "go RIGHT"});
    editor.apply();
    EXPECT_EQ(settings.options.miim_traversal, miim_order::random_walk);
    EXPECT_EQ(settings.options.miim_side, miim_branch::right_first);
    // Neither text holds a known word. The methods fall back to depth first and left first instead
    // of keeping the random walk and right first stored just before.
    type_in(editor.texts, {"0", "0", "4", "walk", "up"});
    editor.apply();
    EXPECT_EQ(settings.options.miim_traversal, miim_order::depth_first);
    EXPECT_EQ(settings.options.miim_side, miim_branch::left_first);
}

TEST_F(editing_parameters, defaults_act_at_once_and_cancel_restores_all_but_the_corners) {
    start("type=lambdafn corners=0/4/0/3");
    // There is no apply here: taking the defaults changes the settings by itself.
    type_param_editor(state).take_defaults();
    EXPECT_TRUE(is_flagged());

    start("corners=0/4/0/3 params=5/6 function=exp bailout=9");
    type_param_editor editor(state);
    editor.take_defaults();
    EXPECT_THAT(all(&edited_text::text, editor.texts), ElementsAre("+1", "+0.40000000000000002", "sin", "0"));
    EXPECT_EQ(settings.iteration.params[0], 1);
    editor.cancel();
    EXPECT_EQ(settings.iteration.params[0], 5);
    EXPECT_EQ(settings.iteration.fn_index[0], fn_id::exp);
    EXPECT_EQ(settings.iteration.bailout, 9);
    // The corners 0/4/0/3 are not brought back; the default view stays after the cancel.
    EXPECT_EQ(settings.view, default_view(editor.type));

    // Once another type and its parameters are set, cancelling the old editor must not put its 5
    // over the new 7.
    start("type=julia params=7/8");
    editor.cancel();
    EXPECT_EQ(settings.iteration.params[0], 7);
}

using editing_corners = editor_test;

TEST_F(editing_corners, a_centre_and_magnification_give_the_view_that_the_option_gives) {
    start("center-mag");
    corner_editor editor(state);
    // The default view is 3 high and has the magnification 2 / 3; its centre lies midway between
    // -2.5 and 1.5.
    EXPECT_THAT(all(&edited_text::text, editor.texts), ElementsAre("-0.5", "+0", "+0.66666666666666663"));
    // Zero, negative and extremely small magnifications are refused like junk. The new centre
    // typed with them is not stored either, so the image stays unflagged.
    for (const std::string magnification : {"0", "-1", "1e-320", "2x"}) {
        type_in(editor.texts, {"-0.75", "0.1", magnification});
        EXPECT_FALSE(editor.apply());
        EXPECT_EQ(program.user.messages.back(), cannot_resolve(a_real_number, magnification));
    }
    EXPECT_FALSE(is_flagged());

    // The centre -0.75/0.1 is still in the texts from the refused attempts and is now stored with
    // the magnification.
    editor.texts[2].text = "10";
    EXPECT_TRUE(editor.apply() && is_flagged());
    EXPECT_EQ(settings.view, test_program("center-mag=-0.75/0.1/10").state.settings.view);

    start("type=lambda");
    editor.take_defaults();
    EXPECT_THAT(all(&edited_text::text, editor.texts), ElementsAre("+0.5", "+0", "+0.66666666666666663"));
}

TEST_F(editing_corners, untouched_texts_do_not_undo_a_zoom) {
    corner_editor editor(state);
    // The corners change after the editor was filled, as a zoom would do. Its texts are out of
    // date but untouched, so applying them must keep the new view.
    start("corners=0/4/0/3");
    EXPECT_TRUE(editor.apply() && !is_flagged());
    EXPECT_EQ(settings.view, upright_view(0, 4, 0, 3));

    // One changed text makes all six count, so the older corners in the other rows replace
    // 0/4/0/3.
    editor.texts[4].text = "-2";
    EXPECT_TRUE(editor.apply() && is_flagged());
    EXPECT_EQ(settings.view, (view_corners{-2.5, 1.5, -1.5, 1.5, -2, -1.5}));

    start("center-mag");
    // The view is skewed now, with its third corner at -2 instead of -2.5, so the editor offers
    // the six corner rows despite center-mag.
    EXPECT_FALSE(corner_editor(state).can_toggle());
    EXPECT_EQ(corner_editor(state).texts.size(), 6);
}

TEST_F(editing_corners, a_four_dimensional_formula_has_four_more_rows) {
    start("type=formula center-mag");
    settings.options.transparent3d = 1;
    corner_editor editor(state);
    EXPECT_FALSE(editor.can_toggle());
    // Each row is given its own index, so the values stored below show where a row went: 0, 1 and
    // 3, 4 are opposite corners, 8, 9 the third one, and 2, 5, 6, 7 the extra limits.
    type_in(editor.texts, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    editor.apply();
    const type_options& options = settings.options;
    EXPECT_EQ(settings.view, view_through({0, 1}, {3, 4}, {8, 9}));
    EXPECT_THAT((std::array{options.mdcorners_xmin, options.mdcorners_xmax, options.mdcorners_ymin,
                            options.mdcorners_ymax}),
                ElementsAre(2, 5, 6, 7));
}

using editing_a_julibrot = editor_test;

TEST_F(editing_a_julibrot, only_the_parameters_that_are_not_swept_are_offered) {
    for (const auto& [orbit, count, first] : {std::tuple{"julia", 5, "From cx (real part)"},
                                              {"julzpower", 7, "Real part of Exponent"},
                                              {"quat", 5, "From cj (3rd dimension)"},
                                              {"quatjul", 9, "c1"}}) {
        start("type=julibrot");
        choose_orbit_type(state, *find_type(orbit));
        // A julibrot starts with julia as its orbit type, so choosing that one changes nothing.
        // The std::string makes the comparison one of contents, not of pointers.
        EXPECT_EQ(is_flagged(), orbit != std::string("julia"));
        const julibrot_editor editor = julibrot_editor::orbit_params(state);
        EXPECT_EQ(editor.texts.size(), count);
        EXPECT_EQ(editor.texts.front().label, first);
    }
}

TEST_F(editing_a_julibrot, junk_is_reported_but_the_number_before_it_is_stored) {
    start("type=julibrot");
    julibrot_editor editor = julibrot_editor::orbit_params(state);
    EXPECT_TRUE(editor.apply() && !is_flagged());
    // The 12.5 is stored in spite of the letters behind it, nan leaves its row as it was, the
    // empty text stores 0, and 40.9 is cut to 40.
    type_in(editor.texts, {"12.5abc", "nan", "", "4", "40.9"});
    EXPECT_FALSE(editor.apply());
    EXPECT_TRUE(is_flagged());
    EXPECT_EQ(settings.julibrot,
              (julibrot_settings{
                  .julibrot_x_from = 12.5, .julibrot_x_to = 0, .julibrot_y_to = 4, .julibrot_z_pixels = 40}));
}

TEST_F(editing_a_julibrot, the_first_word_known_decides_the_mode) {
    using enum julibrot_mode;
    start("type=julibrot 3dmode=red-blue");
    julibrot_editor editor = julibrot_editor::viewing_params(state);
    // The text that the editor itself shows for a mode must be read back as that mode.
    EXPECT_TRUE(editor.apply() && !is_flagged());
    // Case does not matter. Neither "blue" nor "red" is known alone: the first is reported and the
    // mode stays red_blue, while "red, left" goes on to its second word without a message.
    for (const auto& [text, mode] :
         {std::pair{"blue", red_blue}, {"red, left", left_eye}, {"Right", right_eye}, {"MONO", monocular}}) {
        editor.texts[0].text = text;
        editor.apply();
        EXPECT_EQ(settings.options.julibrot_3d_mode, mode) << text;
    }
    EXPECT_TRUE(is_flagged());
    EXPECT_THAT(program.user.messages, ElementsAre("Cannot resolve 3D mode \"blue\"."));
}

} // namespace
} // namespace varquin
