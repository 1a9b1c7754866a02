/*
 * Follows the choice of a fractal type from the offered names to the input that must be asked for
 * next. Each choice changes the settings through a type_chooser, and begin_type_input then tells
 * which input the type needs. Whether the old corners, parameters and functions survive depends on
 * param_forwarding, and the image status shows whether the choice has changed anything.
 */
#include "explorer/choose_type.h"
#include "fractals/type_table.h"
#include "settings/view.h"
#include "support/harness.h"

namespace varquin {
namespace {

using namespace testing;

// The program and the chooser live through a whole test, so each choice starts from what the
// earlier ones left.
struct choosing_a_type : Test {
    test_program program{"", small_canvas};
    explorer& state = program.state;
    user_settings& settings = state.settings;
    type_chooser chooser;

    // The name must be in the type table, as the result of find_type is used unchecked.
    type_input choose(std::string_view name) {
        chooser.choose(state, *find_type(name));
        return begin_type_input(state);
    }
};

TEST(type_lists, hold_the_offered_names_in_order) {
    const std::vector<std::string> names = offered_type_names();
    EXPECT_EQ(names.size(), 97);
    EXPECT_EQ(names.front(), "barnsleyj1");
    EXPECT_EQ(names.back(), "vel's_error");
    EXPECT_THAT(orbit_type_names(),
                ElementsAre("barnsleyj1", "barnsleyj2", "barnsleyj3", "hypercomplex", "hypercomplexj",
                            "julfn+exp", "julfn+zsqrd", "julia", "julia4", "julzpower", "julzzpwr", "lambda",
                            "lambdafn", "manowarj", "quat", "quatjul"));
}

TEST_F(choosing_a_type, leads_to_the_input_that_it_needs) {
    std::map<type_input, std::vector<std::string>> names;
    for (const std::string& name : offered_type_names())
        names[choose(name)].push_back(name);
    EXPECT_THAT(names[type_input::orbit_type], ElementsAre("julibrot"));
    EXPECT_THAT(names[type_input::definition], ElementsAre("formula", "ifs", "lsystem"));
    // With the 1 orbit type and 3 definitions this makes 95 of the 97 names; the other two need no
    // input and give the messages below.
    EXPECT_EQ(names[type_input::parameters].size(), 91);
    EXPECT_THAT(program.user.messages, ElementsAre("Fractal type \"sierpinski\" needs no parameters",
                                                   "Fractal type \"unity\" needs no parameters"));
}

TEST_F(choosing_a_type, gives_it_its_defaults_unless_parameters_are_forwarded) {
    const view_corners own = upright_view(0, 4, 0, 3);
    program.set("type=icons corners=0/4/0/3 params=1/2/3/4/5/6 function=exp bailout=9");
    // With forwarding on, the corners, parameters and function set above must outlive the change
    // of type.
    settings.program.param_forwarding = true;
    choose("lambdafn");
    EXPECT_EQ(settings.view, own);
    EXPECT_THAT(settings.iteration.params, ElementsAre(1, 2, 3, 4, 5, 6, 0, 0, 0, 0));
    EXPECT_EQ(settings.iteration.fn_index[0], fn_id::exp);

    choose("icons");
    settings.program.param_forwarding = false;
    choose("julia");
    EXPECT_EQ(settings.view, upright_view(-2, 2, -1.5, 1.5));
    EXPECT_THAT(settings.iteration.params, ElementsAre(0.3, 0.6, 0, 0, 0, 3, 0, 0, 0, 0));
    EXPECT_EQ(settings.iteration.fn_index, default_fn_index);
    // The bailout is not reset with the other values, even when nothing is forwarded.
    EXPECT_EQ(settings.iteration.bailout, 9);
}

TEST_F(choosing_a_type, crops_the_default_view_to_the_final_aspect_ratio) {
    settings.window.final_aspect_ratio = 0.375;
    choose("julia");
    // The width of 4 is kept and the height becomes 4 * 0.375 = 1.5, centred on 0.
    EXPECT_EQ(settings.view, upright_view(-2, 2, -0.75, 0.75));
}

TEST_F(choosing_a_type, again_flags_the_image_only_when_something_changes) {
    choose("mandel");
    program.set("corners=-1/1/-0.75/0.75");
    // The key leaves a resumable image, a status that would be lost if choosing the same type
    // again counted as a change.
    program.draw_until_key(1);
    settings.program.param_forwarding = true;
    choose("mandel");
    EXPECT_EQ(program.status(), image_status::resumable);
    EXPECT_EQ(settings.iteration.fractal_type, fractal_id::mandel_float);

    // The type is changed behind the chooser's back, so choosing mandel is a real change this
    // time.
    settings.iteration.fractal_type = fractal_id::julia;
    choose("mandel");
    EXPECT_EQ(program.status(), image_status::parameters_changed);

    program.draw();
    // Without forwarding the default corners replace -1/1/-0.75/0.75, so the same type still
    // changes the image.
    settings.program.param_forwarding = false;
    choose("mandel");
    EXPECT_EQ(program.status(), image_status::parameters_changed);
}

TEST_F(choosing_a_type, without_parameters_resets_its_view_but_asking_for_them_does_not) {
    program.set("type=unity corners=0/4/0/3");
    state.progress.calc_state = image_status::complete;
    // Asking for the input without choosing first must leave the corners and the finished image
    // alone.
    EXPECT_EQ(begin_type_input(state), type_input::nothing);
    EXPECT_EQ(settings.view, upright_view(0, 4, 0, 3));
    EXPECT_EQ(program.status(), image_status::complete);

    // Forwarding is on, yet the view is reset, as this type has no parameters to ask for.
    settings.program.param_forwarding = true;
    choose("unity");
    EXPECT_EQ(settings.view, default_view(*find_type("unity")));
}

TEST_F(choosing_a_type, forgets_that_other_kinds_of_definition_were_given) {
    settings.formula = settings.ifs = {"file", "entry", true, true};
    choose("formula");
    EXPECT_TRUE(settings.formula.file_given && settings.formula.name_given);
    EXPECT_FALSE(settings.ifs.file_given || settings.ifs.name_given);
    // The entry name itself is kept; the flags that say it was given are what is dropped.
    EXPECT_EQ(settings.ifs.name, "entry");
}

} // namespace
} // namespace varquin
