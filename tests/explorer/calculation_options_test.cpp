/*
 * Tests the values behind the option dialogs without their windows. Values are taken from the
 * explorer's state, changed, and stored together with the values first shown; what differs between
 * the two is what the user changed. The tests then look at the settings, the image status and the
 * next picture. Others check how typed words and numbers are read and how image sizes are offered.
 */
#include "explorer/calculation_options.h"
#include "explorer/window_sizes.h"
#include "support/harness.h"

namespace varquin {
namespace {

using namespace testing;

void edit_extended_options(explorer& state, const std::function<void(extended_options_values&)>& edit) {
    extended_options_values values = extended_options_of(state);
    edit(values);
    // The state is read again for the shown values, so the fields changed by edit are the ones
    // that differ.
    store_extended_options(state, extended_options_of(state), values);
}

TEST(extended_option_values, an_inversion_is_used_as_typed_until_its_radius_is_0) {
    test_program program("", small_canvas);
    const picture plain = program.draw();
    edit_extended_options(program.state, [](auto& values) { values.invert = {0.5, 0.25, 0.1}; });
    EXPECT_FALSE(program.state.zoom_disabled);
    EXPECT_EQ(program.draw(), draw("invert=0.5/0.25/0.1", small_canvas));
    // The centre stays 0.25/0.1; a radius of 0 alone must turn the inversion off.
    edit_extended_options(program.state, [](auto& values) { values.invert[0] = 0; });
    EXPECT_EQ(program.state.settings.iteration.invert_values_set, 0);
    EXPECT_EQ(program.draw(), plain);
}

TEST(extended_option_values, the_seed_matters_only_to_random_types_and_the_cycling_range_to_none) {
    for (const auto& [type, status] : {std::pair{"type=mandel", image_status::complete},
                                       {"type=plasma", image_status::parameters_changed}}) {
        test_program program(type);
        // Marks the image as finished without drawing it, so a later change of status comes from
        // storing.
        program.state.progress.calc_state = image_status::complete;
        edit_extended_options(program.state, [](auto& values) { values.cycle_from = values.showdot = 7; });
        EXPECT_EQ(program.state.settings.cycling.cyclerange, 7);
        EXPECT_EQ(program.status(), image_status::complete);
        edit_extended_options(program.state, [](auto& values) { values.rseed = 7; });
        EXPECT_EQ(program.status(), status);
    }
}

TEST(extended_option_values, what_the_engine_has_settled_meanwhile_is_not_overwritten) {
    test_program program("", small_canvas);
    edit_extended_options(program.state, [](auto& values) { values.invert[0] = automatic_inversion; });
    const extended_options_values shown = extended_options_of(program.state);
    // Drawing replaces the automatic inversion in the settings by the one worked out, while shown
    // still holds the automatic one. Storing shown unchanged must not put it back.
    program.draw();
    store_extended_options(program.state, shown, shown);
    EXPECT_EQ(program.status(), image_status::complete);
}

TEST(extended_option_values, words_count_anywhere_in_a_text) {
    recording_host user;
    for (const auto& [text, meant] :
         {std::pair{"none", 0}, {"no SHOW", -1}, {"Yes", 1}, {"2.9", 2}, {"5 ", 5}, {"1e10", 9}}) {
        // The start value shows a refusal: "1e10" is too large and leaves 9, while "5 " is
        // reported but still stores its 5. In "no SHOW" the word show wins over no.
        int periodicity = 9;
        read_periodicity(user, text, periodicity);
        EXPECT_EQ(periodicity, meant) << text;
    }
    for (int code = 0; code <= 6; ++code) {
        symmetry_code symmetry = symmetry_code::not_forced;
        read_symmetry(user, symmetry_text(symmetry_code{code}), symmetry);
        // Code 6 has the text "Unknown", which is reported and leaves not_forced, code 0.
        EXPECT_EQ(symmetry, symmetry_code{code % 6});
    }
    double radius = 0;
    read_inversion(user, "0.5auto", radius);
    EXPECT_EQ(radius, automatic_inversion);
    int seed = 9;
    // Reading stops at the e, so 1 is stored without a message. The next number does not fit an
    // int and leaves that 1 alone.
    read_rseed(user, "1e3 junk", seed);
    read_rseed(user, "99999999999", seed);
    EXPECT_EQ(seed, 1);
    EXPECT_THAT(user.messages, ElementsAre(HasSubstr("\"5 \""), HasSubstr("\"1e10\""),
                                           "Cannot resolve symmetry \"Unknown\".", HasSubstr("99999999999")));
}

TEST(view_window_values, a_change_blanks_the_whole_canvas_and_shapes_the_next_image) {
    test_program program("viewwindows=2");
    program.draw();
    const view_window_settings shown = program.state.settings.window;
    store_view_window(program.state, shown, shown);
    EXPECT_EQ(program.status(), image_status::complete);

    store_view_window(program.state, shown, {.view_window = true, .final_aspect_ratio = 0.5});
    EXPECT_EQ(program.status(), image_status::no_image);
    // The blanking covers the canvas outside the view window too.
    EXPECT_EQ(program.shown().count(0), 640 * 480);
    program.draw();
    // The height is 152 * 0.5 = 76. Half of the free width lies to the left, (640 - 152) / 2 =
    // 244, but a third of the free height above, (480 - 76) / 3 = 134.
    EXPECT_EQ(program.state.canvas.view_window(), (rectangle{244, 134, 152, 76}));
}

TEST(size_choices, are_labelled_in_columns_and_kept_within_the_limits) {
    const std::vector<size_preset> presets = size_presets(window_sizes_for({2560, 1440}, {0, 33}));
    EXPECT_EQ(presets.at(1).label, "Normal (4:3) aspect ratio: Tiny......320 x 240");
    EXPECT_EQ(presets.at(4).label, "Root Window (16:9) aspect ratio: Tiny......112 x 63");
    EXPECT_EQ(presets.at(7).label, "Smallest image allowed by varquin:       80 x   60");
    // The width is cut to the limit of 2048 and the height stays, so the proportions are not kept.
    EXPECT_EQ(nearest_image_size(presets.at(9).size), (extent{2048, 1440}));
    // Each side is limited by itself: 50 rises to 80 and 3000 falls to 2048.
    EXPECT_THAT(out_of_range_notice({50, 3000}),
                AllOf(HasSubstr("too small"), HasSubstr("is 80 x 60."), HasSubstr("is 80 x 2048.")));
}

} // namespace
} // namespace varquin
