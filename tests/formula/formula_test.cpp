/*
 * Follows the formula language from text to picture. A text is compiled into either a program or a
 * failure: orbit_of runs the program at a single point, and errors_of gives the failure's message.
 * Entries are looked up in a file's text by find_formula, and the fixture at the end writes such a
 * file and draws it. A text given to orbit_of must compile, so doubtful ones go through errors_of
 * first.
 */
#include "formula/formula_compiler.h"
#include "formula/formula_orbit.h"
#include "support/harness.h"

#include <fmt/core.h>

#include <complex>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using complex = std::complex<double>;

// The values of "z" after each of so many iterations, with p1 = 2 and p2 = 3 + 4i.
std::vector<complex_double> orbit_of(std::string_view text, int steps = 1) {
    image_constants image;
    image.complex_param1 = {2, 0};
    image.complex_param2 = {3, 4};
    // One grid entry each way will do, as the orbit never leaves the first pixel.
    image.grid.by_column = image.grid.by_row = {{}};
    // std::get throws if the text did not compile.
    const auto routine =
        make_formula_orbit(std::get<formula_program>(compile_formula(text, default_fn_index)), image, {});
    orbit_state orbit;
    // The part before the colon runs here, once, and its result is not recorded; the loop below
    // records z after each iteration.
    routine->start(orbit, image);
    std::vector<complex_double> values;
    for (; steps > 0; --steps) {
        routine->step(orbit, image);
        values.push_back(orbit.new_z);
    }
    return values;
}

// An empty result means that the text compiled.
std::string errors_of(std::string_view text) {
    const auto compiled = compile_formula(text, default_fn_index);
    const auto* failure = std::get_if<formula_failure>(&compiled);
    return failure ? failure->message : "";
}

// The piece is a format string that gets the running number: "a{}+" three times gives "a0+a1+a2+".
// A piece without braces is simply repeated. As it is not known at compile time, it needs
// fmt::runtime.
std::string repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += fmt::format(fmt::runtime(piece), i);
    return text;
}

// A prefix minus binds tighter than a power, so -p1^2 is (-2)^2 = 4. Equal priorities go from left
// to right: p1^3^2 is 8^2 = 64, and 1||0&&0 is (1||0)&&0 = 0. Comparisons look at the real parts,
// so p2==3 holds for 3 + 4i. Bars give the squared size, 25 for p2.
TEST(formula_language, values) {
    const complex p2{3, 4};
    // An operand is read when it is reached: in a+(a=p2) the left a is still 2. LastSqr follows
    // the latest sqr, so 4 before sqr(p2) and 25 after it make 29. A comma can join two numbers
    // into one constant or part two statements: z=5,6 gives 5 + 6i, but after a=5+0 it gives 5. A
    // line break parts them here.
    const std::pair<std::string, complex> cases[] = {
        // Priorities.
        {"z=2+3*4", 14},
        {"z=(2+3)*4", 20},
        {"z=8-2-1", 5},
        {"z=8/p1/p1", 2},
        {"z=-p1^2", 4},
        {"z=p1^3^2", 64},
        {"z=(1||0&&0)", 0},
        {"z=(3>2)+(2>=2)+(2<2)+(2<=p1)+(p2==3)+(p2!=3)", 4},
        {"z=p2*p1+p2*p2+(|p1|<4)+2*(|p1|<=4)+(|p1|<p1*p1+1)", p2 * 2.0 + p2 * p2 + 3.0},
        // Prefix operators.
        {"z=-(1+p1)", -3},
        {"z=-(2*p2)", -2.0 * p2},
        {"z=p1^-p1", 0.25},
        {"z=p1^|p1|", 16},
        {"z=-|p2|", -25},
        {"z=--p2", p2},
        {"z=|(|p1|)+p1|", 36},
        // Constants.
        {"z=1*(1,-2)", {1, -2}},
        {"z=2*p1^-2", 0.5},
        {"z=(-1.5e1,25E-1)+.5", {-14.5, 2.5}},
        {"z=5,6", {5, 6}},
        {"a=5+0,z=5,6", 5},
        {"z=5\n6", 5},
        // Assignments.
        {"a=b=p2,z=a+b", 2.0 * p2},
        {"a=2*(b=p2),z=a-b", p2},
        {"(a=p1)+p2,z=A", 2.0 + p2},
        {"a=p1,z=a+(a=p2)", 2.0 + p2},
        {"a=p1,b=a*3+(a=a+a),z=b", 10},
        {"sqr(p1),z=LastSqr+0*sqr(p2)+lastsqr", 29},
        {"z=0*fn2(p2)+LastSqr", 25},
        // Functions.
        {"z=abs(-p2)+flip(p2)+real(p2)+imag(p2)+conj(p2)", {17, 3}},
        {"z=sin(p2)+2*cosxx(p2)+3*exp(p2)", sin(p2) + 2.0 * conj(cos(p2)) + 3.0 * exp(p2)},
        {"z=cos(p2)+2*log(p2)+3*tan(p2)+4*cotan(p2)",
         cos(p2) + 2.0 * log(p2) + 3.0 * tan(p2) + 4.0 / tan(p2)},
        {"z=sinh(p2)+2*cosh(p2)+3*tanh(p2)+4*cotanh(p2)",
         sinh(p2) + 2.0 * cosh(p2) + 3.0 * tanh(p2) + 4.0 / tanh(p2)},
        {"z=fn1(p2)+2*FN4(p2)", sin(p2) + 2.0 * cosh(p2)},
        {"z=" + repeated("1+(", 100) + "1" + repeated(")", 100), 101},
    };
    for (const auto& [text, expected] : cases) {
        // A failure here ends the test with the message, before orbit_of would throw.
        ASSERT_EQ(errors_of(text), "") << text;
        const complex_double z = orbit_of(text).front();
        EXPECT_LT(abs(complex(z.x, z.y) - expected), 1e-11) << text << " gave " << z.x << ", " << z.y;
    }
}

TEST(formula_language, only_what_follows_the_first_colon_is_iterated) {
    // z starts at 2, then (2 + 1) * 2 = 6 and (6 + 1) * 2 = 14. The second colon and the empty
    // statements have no effect.
    EXPECT_THAT(orbit_of("z=p1:z=z+1:,,z=z*2,", 2), ElementsAre(complex_double{6, 0}, complex_double{14, 0}));
}

TEST(formula_language, srand_repeats_a_sequence_of_fractions) {
    const auto values = orbit_of("srand((0.3,7)):z=rand", 500);
    EXPECT_EQ(values, orbit_of("srand((0.3,7)):z=rand", 500));
    EXPECT_NE(values, orbit_of("srand((0.4,1e30)):z=rand", 500));
    complex_double sum;
    for (const complex_double value : values) {
        ASSERT_TRUE(value.x >= 0 && value.x < 1 && value.y >= 0 && value.y < 1);
        sum = sum + value;
    }
    // The mean of 500 values has to lie near the middle of the unit square in both parts.
    EXPECT_LT(norm(sum / 500 - complex_double{0.5, 0.5}), 0.005);
    // Without srand the numbers must still change from one iteration to the next.
    const auto unseeded = orbit_of("z=rand", 2);
    EXPECT_NE(unseeded[0], unseeded[1]);
}

TEST(formula_errors, the_first_has_its_code_and_place) {
    // Text, error code and the place of the caret, counted from 0. An unclosed bracket is reported
    // where its statement ends: at the comma, place 2, in "(z,z".
    const std::tuple<std::string, int, int> cases[] = {
        {"z=*2", 0, 2},  {"|z|<=", 0, 5},    {"-,z", 0, 1},      {",,", 0, 2},     {"z=1:", 0, 4},
        {"=z", 0, 0},    {"z=2z", 1, 3},     {"(z)(z)", 1, 3},   {"z)", 2, 1},     {"(z,z", 3, 2},
        {"|z", 3, 2},    {"(1\n2)", 3, 2},   {"a_b", 4, 1},      {"a&b", 4, 1},    {"2=z", 4, 1},
        {"a+b=c", 4, 3}, {"sin(z)=1", 4, 6}, {"recip(z)", 5, 0}, {"fn5(z)", 5, 0},
    };
    for (const auto& [text, code, position] : cases) {
        const std::string message = errors_of(text);
        EXPECT_THAT(message, StartsWith(fmt::format("Error({}):", code))) << text;
        // The caret's line is indented by two blanks, so the line break and the blanks take 3 off
        // the distance. For "z)" the caret stands 4 after the break, which is place 1.
        EXPECT_EQ(message.find('^') - message.rfind('\n', message.find('^')) - 3, position) << message;
    }
}

TEST(formula_errors, three_are_shown_each_in_its_surroundings) {
    // The # causes two errors at one place, an unknown operator and a missing argument. With the
    // bracket before it that makes three, so the ### at the end goes unreported. The line break is
    // shown as a comma, and "..." marks where the text is cut.
    const std::string text = "z)\n" + repeated("a+", 15) + "#" + repeated("a+", 30) + "###";
    EXPECT_EQ(errors_of(text), "Error(2):  ')' needs a matching '('\n"
                               "  z),a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+#a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+...\n"
                               "   ^\n"
                               "Error(4):  Undefined Operator\n"
                               "  ...a+a+a+a+a+a+a+a+a+a+a+a+#a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a...\n"
                               "                             ^\n"
                               "Error(0):  Should be an Argument\n"
                               "  ...a+a+a+a+a+a+a+a+a+a+a+a+#a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a+a...\n"
                               "                             ^");
}

TEST(formula_errors, the_tables_have_limits) {
    // 124 operands fit, even with a prefix minus, and 125 do not.
    EXPECT_EQ(errors_of(repeated("z+", 123) + "-z"), "");
    EXPECT_THAT(errors_of(repeated("z+", 124) + "z"), StartsWith("Error(7):  Table overflow"));
    EXPECT_EQ(errors_of(repeated("a{}+", 90) + "z"), "");
    const std::string message = errors_of(repeated("a{}+", 99) + "z");
    EXPECT_THAT(message, HasSubstr("a89+a90"));
    // The last "Error" is also the first, so a single error is reported. It falls at a90, the 91st
    // new name.
    EXPECT_EQ(message.rfind("Error"), 0);
}

TEST(formula_file, finds_the_entry_and_its_symmetry_past_comments) {
    // The first m is in a comment, and so are the brace and the m behind "a ;". The name and the
    // symmetry match in either case. Blanks and comments are dropped from the text while the line
    // break stays, as it separates statements.
    const auto found = find_formula("; m (a note)\n"
                                    "other(NOPE) { a ; } m\n b }\n"
                                    "stray\r\nM (xyaxis) { z = 1 ; one }\n\t|z| }",
                                    "m");
    EXPECT_EQ(std::get<formula_source>(found).formula_text, "z=1\n|z|");
    EXPECT_EQ(std::get<formula_source>(found).symmetry, symmetry_code::xy_axes);
}

TEST(formula_file, says_what_is_wrong_with_an_entry) {
    // An m inside another entry's braces is not an entry. Blanks within the brackets count as part
    // of the symmetry's name, so " XAXIS " is unknown.
    const std::pair<std::string, std::string> cases[] = {
        {"n { m }", "Formula \"m\" not found"},
        {"m( XAXIS ) { z }", "Undefined symmetry:\n   XAXIS "},
        {"m { z ; }", "Unexpected EOF:  missing a '}'"},
        {"m", "Unexpected EOF:  missing a '}'"},
        {"m {" + std::string(8191, ',') + "}", "Definition too large, missing a '}'?"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(std::get<formula_failure>(find_formula(text, "m")).message, message);
    // One character less than the rejected body above, so this is the longest that passes.
    EXPECT_EQ(find_formula("m {" + std::string(8190, ',') + "}", "m").index(), 0);
}

// The directory is declared first, so it exists before the program starts and outlives it. Single
// pass, no periodicity check and inside=0 make the pictures comparable with a plain loop.
struct formula_type : testing::Test {
    scratch_directory scratch;
    test_program program{"type=formula formulafile=t.frm formulaname=m passes=1 periodicity=0 inside=0",
                         small_canvas};

    // Every call overwrites t.frm. The options go to the program that the whole test shares.
    picture draw_entry(const std::string& entry, std::string_view options = "") {
        write_text("t.frm", entry);
        program.set(options);
        return program.draw();
    }
};

TEST_F(formula_type, draws_what_a_plain_loop_draws) {
    const picture drawn = draw_entry("M(XAXIS) { z=pixel: z=z*z+pixel, |z|<=4 }");
    const picture expected = program.expected([](double x, double y) {
        complex z{x, y};
        for (int n = 1; n < 127; ++n) {
            if (z = z * z + complex{x, y}; norm(z) > 4)
                return n;
        }
        return 0;
    });
    EXPECT_GT(agreement(drawn, expected), 0.999);
    // The same set in other words: with p1 = 1 and fn1 = sqr the step is again z*z + pixel, and
    // the test has its sides swapped.
    EXPECT_GT(
        agreement(draw_entry("m { z=xy: z=p1*fn1(z)+pixel+0\n4>=|z| }", "function=sqr params=1 float=no"),
                  expected),
        0.999);
    EXPECT_EQ(program.state.settings.iteration.formula_max_fn, 1);
}

TEST_F(formula_type, trusts_the_symmetry_keyword) {
    // In the upper half the condition fails at once, which gives colour 1. The lower half would
    // stay inside, but the keyword makes it a mirror image, so the whole picture is 1. Without the
    // keyword both colours appear.
    const picture drawn = draw_entry("m(XAXIS) { imag(pixel)<0 }");
    EXPECT_THAT(drawn.colors(), ElementsAre(1));
    EXPECT_THAT(draw_entry("m { imag(pixel)<0 }").colors(), ElementsAre(0, 1));
    EXPECT_THAT(draw_entry("m(NOPLOT) { 0 }").colors(), ElementsAre(0));
}

TEST_F(formula_type, variables_keep_their_values_from_pixel_to_pixel) {
    // The part before the colon adds 1 to count at every pixel, and n then runs up to it: the
    // first pixel ends after 1 step, the second after 2.
    const picture drawn = draw_entry("m { count=count+1, n=0: n=n+1, n<count }");
    EXPECT_THAT((std::array{drawn(0, 0), drawn(1, 0), drawn(2, 0)}), ElementsAre(1, 2, 3));
}

TEST_F(formula_type, four_dimensions_add_a_second_point_and_stop_short_of_the_far_edge) {
    // The orbit goes on while the two points differ, so colour 1 marks the one pixel where they
    // coincide.
    const picture drawn = draw_entry("m { |xy-zt|>1e-9 }", "transparent3d=y mdcorners=1/0/0.75/0");
    EXPECT_EQ(drawn.count(1), 1);
    EXPECT_EQ(drawn(120, 30), 1);
}

TEST_F(formula_type, a_failure_clears_the_screen_and_the_next_formula_draws) {
    const std::string good = "m { z=pixel:z=z*z+pixel,|z|<=4 }";
    const picture first = draw_entry(good);
    // The draw starts from this state, so the no_image found afterwards comes from the failure.
    program.state.progress.calc_state = image_status::parameters_changed;
    EXPECT_THAT(draw_entry("m { z=pixel:z=z*z+pixel),|z|<=4 }").colors(), ElementsAre(0));
    EXPECT_EQ(program.status(), image_status::no_image);
    EXPECT_THAT(program.user.messages, ElementsAre("Error(2):  ')' needs a matching '('\n"
                                                   "  z=pixel:z=z*z+pixel),|z|<=4\n"
                                                   "                     ^"));
    EXPECT_EQ(draw_entry(good), first);
}

TEST_F(formula_type, a_missing_file_is_reported_or_asked_for) {
    program.draw();
    // With no file name there is nothing to open, and the program asks for a file instead.
    program.set("formulafile=");
    program.draw();
    EXPECT_THAT(program.user.messages,
                ElementsAre(StartsWith("Unable to open "), HasSubstr("the \"m\" formula")));
    EXPECT_THAT(program.user.opened_dialogs, ElementsAre(dialog_request::formula_file));
}

} // namespace
} // namespace varquin
