/*
 * Gives option words to a test_program on the small canvas and compares the settings, messages and
 * palette that come out with what is expected. Accepted words go through the constructor of the
 * program, which expects success itself; refused ones go through set on a program that was started
 * without options. The tests at the end parse a palette from text and load one from a map file. No
 * program is shared between cases, so the order of the cases does not matter.
 */
#include "base/text.h"
#include "params/colors_text.h"
#include "params/keywords.h"
#include "support/harness.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A row holds one or more words, applied from left to right to a fresh program, so a row can also
// show what a later word does to an earlier one. It fails on a wrong setting, and also when the
// constructor finds a word refused.
TEST(options, each_value_reaches_its_setting) {
    using check = bool (*)(const user_settings&);
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer.
    const std::pair<const char*, check> cases[] = {
        {"maxiter:=200", [](auto& s) { return s.iteration.maxiter == 200; }},
        {"type=ifs3d*",
         [](auto& s) { return s.iteration.fractal_type == fractal_id::ifs && s.view.corner_ymax == 11; }},
        {"corners=1/2/3/4 params=7 type=julia",
         [](auto& s) { return s.view.corner_y3rd == 3 && s.iteration.params[0] == 7; }},
        {"type=icons", [](auto& s) { return s.iteration.params == type_params{-2.34, 2, 0.2, 0.1, 0, 3}; }},
        {"type=cellular corners=junk", [](auto& s) { return s.view.corner_xmin == -1; }},
        {"params=5/6/7 params=1//", [](auto& s) { return s.iteration.params == type_params{1}; }},
        {"params=3311100320/=/+.5e1/",
         [](auto& s) {
             // The first number is beyond a signed 32-bit integer and must arrive whole. The lone
             // = ends as 0, and +.5e1 is 0.5 times 10, so 5.
             return s.iteration.params == type_params{3311100320, 0, 5};
         }},
        {"center-mag=1/2/10000000000",
         [](auto& s) { return s.view.corner_ymax == 2 + 1e-10 && s.given.use_center_mag; }},
        {"function=COTANHx/nope//flip/sin",
         [](auto& s) {
             // COTANHx is recognised in spite of its capitals and the x at its end. The unknown
             // nope and the empty place leave sqr and sinh in their slots, and sin comes fifth,
             // after the four slots are used up.
             return s.iteration.fn_index == fn_slots{fn_id::cotanh, fn_id::sqr, fn_id::sinh, fn_id::flip};
         }},
        {"inside=epsilon outside=mult",
         [](auto& s) { return code_of(s.coloring.inside) == -100 && code_of(s.coloring.outside) == -4; }},
        {"periodicity=show logmap=old",
         [](auto& s) { return s.iteration.periodicity == -1 && s.coloring.logmap == -1; }},
        {"biomorph=x periodicity=",
         [](auto& s) { return s.coloring.biomorph == -32767 && s.iteration.periodicity == 0; }},
        {"potential=9/9/9/16bit potential=255.7/2.5",
         [](auto& s) {
             // The second potential word has two values: 255.7 is cut to 255 and the slope becomes
             // 2.5. The bailout of 9 stays from the first word, while its 16bit does not.
             const coloring_settings& c = s.coloring;
             return c.potential_max_color == 255 && c.potential_slope == 2.5 && c.potential_bailout == 9 &&
                    !c.potential_16bit;
         }},
        {"ranges=0/-4/10/20",
         [](auto& s) {
             // A negative entry takes two places, a -1 as a mark and then its size: -4 becomes -1,
             // 4.
             return s.coloring.ranges == std::vector{0, -1, 4, 10, 20};
         }},
        {"decomp=16/2 distest=3",
         [](auto& s) { return s.iteration.bailout == 2 && s.coloring.distest_width == 71; }},
        {"cyclerange=",
         [](auto& s) {
             // Without a value the whole range from 1 to 255 is chosen.
             return s.cycling == cycle_range{1, 255};
         }},
        {"viewwindows=2//no/100/80",
         [](auto& s) { return s.window == view_window_settings{true, 2, 0.75, false, 100, 80}; }},
        {"miim=.5/walking/right/-2x",
         [](auto& s) {
             // Numbers and words may be mixed. The numbers fill the parameters in turn, so -2x,
             // fourth in the list, becomes the second parameter, and its x is ignored.
             return s.iteration.params == type_params{0.5, -2} &&
                    s.options.miim_traversal == miim_order::random_walk &&
                    s.options.miim_side == miim_branch::right_first;
         }},
        {"orbitname=quat julibrot3d=32.9/1",
         [](auto& s) {
             // 32.9 is cut to 32. Members that are not listed have their defaults here, so the
             // comparison also fails if the words change something else in the group.
             return s.julibrot == julibrot_settings{.julibrot_orbit_type = fractal_id::quat,
                                                    .julibrot_z_pixels = 32,
                                                    .julibrot_origin = 1};
         }},
        {"haze=5 3d=yes latitude=1/2 scalexyz=3/4/5/6",
         [](auto& s) {
             // latitude passes on its first value, 1, and scalexyz spreads 3, 4 and 5 over three
             // members, with no place for the 6. The haze given before 3d=yes must leave no trace
             // in three_d.
             return s.source.image_3d_mode &&
                    s.three_d ==
                        three_d_settings{.z_rotation = 1, .x_scale = 3, .y_scale = 4, .roughness = 5};
         }},
        {"debug=91 warn=no",
         [](auto& s) {
             // An odd number is split: 91 gives the code 90 and sets debug_aux.
             return code_of(s.program.debug) == 90 && s.program.debug_aux && s.program.overwrite;
         }},
        {"maxiter=9 rseed=4 reset",
         [](auto& s) {
             // reset puts maxiter back to 127 but spares the rseed given before it.
             return s.iteration.maxiter == 127 && s.options.rseed == 4 && s.options.release == 0;
         }},
        {"filename=.gif savename=late printer=x",
         [](auto& s) { return !s.source.filename_given && s.program.savename == "fract001"; }},
    };
    // The temporary program lives until the check has returned, so the reference to its settings
    // stays valid.
    for (const auto& [options, holds] : cases)
        EXPECT_TRUE(holds(test_program(options, small_canvas).state.settings)) << options;
}

// Takes one word at a time, so that a refusal cannot hide behind an earlier one.
TEST(options, a_refused_one_is_reported_and_changes_nothing) {
    // The pieces of the literal end in a blank, which keeps the words at the seams apart.
    // 4294967298 is 2 to the 32nd plus 2 and would turn into 2 if it were cut to 32 bits.
    for (const std::string_view option :
         split("MAXITER=200 maxiter=1 maxiter=2.5 maxiter=4294967298 biomorph=4294967298 biomorph=nan "
               "forwarding=yes "
               "float=maybe type=Mandel corners=1/2/3 corners=0/inf/0/1 params=1//3 params=nan "
               "center-mag=0/0/0 "
               "potential= cyclerange=10/5 ranges=-3 ranges=5/3 ranges=0 bailout=3 passes=3 outside=256 "
               "inside=zmagx "
               "symmetry=x invert=1/2 miim=1/2/3/4/5 orbitname=mandel background=256/0/0 crop=1/2/3/101 "
               "rotation=1/2 "
               "filename=dir/.hidden colors=000<3> viewwindows=1/1/1/1/1 perspective=x =5",
               ' ')) {
        test_program program("", small_canvas);
        EXPECT_FALSE(program.set(option)) << option;
        // One message is demanded, no more, with the word repeated as it was given.
        EXPECT_THAT(program.user.messages,
                    ElementsAre("Oops. I couldn't understand the argument:\n  " + std::string(option)));
        const user_settings& s = program.state.settings;
        // Comparing whole groups also catches a word that is refused after some of its values were
        // stored, as could happen with corners=1/2/3.
        EXPECT_TRUE(s.iteration == iteration_settings{} && s.coloring == coloring_settings{} &&
                    s.view == view_corners{} && s.three_d == three_d_settings{} &&
                    program.state.colors.palette == default_palette())
            << option;
    }
}

TEST(colors_text, runs_are_spread_between_their_ends_and_the_rest_is_grey) {
    const color_table palette = parse_colors_value("000<3>zzzA_a").value();
    // A digit counts four times its value: z is 63 and gives 252. Three colours between two ends
    // make four steps of 15.75, so the digits between are 16, 32 and 47 after rounding, which
    // gives 64, 128 and 188. A_a is one colour of the digits 10, 36 and 38.
    EXPECT_THAT(std::span(palette).first(7),
                ElementsAre(rgb{0, 0, 0}, rgb{64, 64, 64}, rgb{128, 128, 128}, rgb{188, 188, 188},
                            rgb{252, 252, 252}, rgb{40, 144, 152}, rgb{160, 160, 160}));
    // Two ends and 254 colours between them make 256, which just fits; one more colour, as in the
    // list below, is refused.
    EXPECT_TRUE(parse_colors_value("000<254>zzz"));
    for (const char* text :
         {"<3>000", "000<1>111", "000<3><3>111", "000ab", "00:", "000<254>zzz000", "000<4294967299>111"})
        EXPECT_FALSE(parse_colors_value(text)) << text;
}

TEST(options, a_map_is_found_by_its_bare_name_and_short_lines_repeat_the_line_before) {
    const scratch_directory scratch;
    // The second line lacks green and blue and takes 2 and 3 from the line above. 300 wraps to 44
    // and -1 to 255, and the text after the third number is skipped.
    write_text("short.map", "1 2 3\n10\n300 -1 17 text\n");
    for (const char* option : {"map=short", "colors=@short"}) {
        const test_program program(option, small_canvas);
        EXPECT_THAT(std::span(program.state.colors.saved_palette.value()).first(4),
                    ElementsAre(rgb{1, 2, 3}, rgb{10, 2, 3}, rgb{44, 255, 17}, rgb{40, 40, 40}));
        EXPECT_THAT(program.user.messages, IsEmpty());
    }
    // The word itself counts as accepted, since the constructor expects no refusal. The failure
    // shows in the message, and the palette stays as it was.
    const test_program missing("map=./", small_canvas);
    EXPECT_THAT(missing.user.messages, ElementsAre(HasSubstr("Could not load color map ./")));
    EXPECT_EQ(missing.state.colors.palette, default_palette());
}

} // namespace
} // namespace varquin
