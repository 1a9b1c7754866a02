/*
 * Draws whole images from option strings and compares pictures, poll counts, messages and status.
 * The one-pass picture is the reference for the other scans, with periodicity checking mostly
 * turned off so that colours do not depend on it. The resuming tests stop a drawing with a key and
 * let later draws go on from the resume data in the program's state. The last tests press keys
 * during a drawing and read the timing log.
 */
#include "support/full_disk.h"
#include "support/harness.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string modes[] = {"1", "2", "g", "b", "t"};

// The axis is off centre, so the image is split into a mirrored and a plain entry.
const std::string off_centre = "corners=-2.5/1.5/-0.5/1.5 inside=200 ";

TEST(scans, the_default_view_is_the_mandelbrot_set) {
    const picture image = draw("passes=1 inside=0 periodicity=no");
    // Pixels are given as column, row and expected colour.
    for (const auto& [col, row, color] :
         {std::array{0, 0, 1}, {200, 200, 8}, {280, 215, 21}, {445, 239, 14}, {460, 239, 6}, {380, 90, 13}})
        EXPECT_EQ(image(col, row), color);
    EXPECT_NEAR(image.count(0), 39244, 20);
    EXPECT_GT(agreement(image, draw("passes=1 inside=0 periodicity=no debug=90")), 0.9999);
    EXPECT_GT(agreement(image, draw("passes=1 inside=0")), 0.9999);
    EXPECT_GT(agreement(image, draw("passes=1 inside=0 debug=90")), 0.999);
}

TEST(scans, every_mode_gives_nearly_the_picture_of_one_pass_with_less_work) {
    for (const std::string& view :
         {std::string("inside=200 "), off_centre, std::string("type=julia4 inside=200 ")}) {
        test_program one_pass(view + "periodicity=no passes=1");
        const picture exact = one_pass.draw();
        // Two passes calculate each pixel, so they must match exactly; the modes below guess some
        // pixels and may differ in 1 of 100.
        EXPECT_EQ(draw(view + "periodicity=no passes=2"), exact);
        for (const char* mode : {"g", "b", "t"}) {
            test_program program(view + "periodicity=no passes=" + mode);
            const picture image = program.draw();
            EXPECT_GT(agreement(image, exact), 0.99) << view << mode;
            // Colour 0 is also that of a blank canvas, so more zeros than in the reference would
            // mean pixels that a scan left out.
            EXPECT_LE(image.count(0), exact.count(0)) << view << mode;
            EXPECT_LT(program.user.polls, one_pass.user.polls) << view << mode;
        }
    }
}

TEST(scans, fillcolor_shows_what_was_not_calculated) {
    const picture exact = draw("inside=200 passes=1");
    for (const char* mode : {"b", "t"}) {
        const picture image = draw(std::string("inside=200 fillcolor=250 passes=") + mode);
        const double filled = image.count(250) / (640.0 * 480);
        EXPECT_GT(filled, 0.5) << mode;
        // A filled pixel counts as a disagreement, so the two shares must add up to nearly 1: what
        // is not filled has its exact colour.
        EXPECT_GT(agreement(image, exact) + filled, 0.9999) << mode;
    }
}

TEST(scans, tracing_that_refuses_says_so_once_and_is_not_complete) {
    // The later inside=0 replaces the inside=200 in off_centre. That view makes two entries, yet
    // one message is expected.
    test_program program(off_centre + "passes=b inside=0");
    program.draw();
    EXPECT_THAT(program.user.messages, ElementsAre(HasSubstr("cannot be used with inside=0")));
    EXPECT_EQ(program.status(), image_status::parameters_changed);
}

TEST(scans, an_unknown_mode_is_one_pass) {
    test_program program("", small_canvas);
    // The mode is put straight into the settings, without going through the option text.
    program.state.settings.iteration.passes = scan_mode{'3'};
    EXPECT_EQ(program.draw(), draw("passes=1", small_canvas));
}

TEST(resuming, an_image_interrupted_again_and_again_ends_as_the_uninterrupted_one) {
    for (const std::string& view :
         {off_centre + "maxiter=1000", std::string("type=julia params=-1/0.1 inside=200"),
          std::string("type=barnsleym1 corners=-1/2/-0.5/1.5")}) {
        for (const std::string& mode : modes) {
            const std::string options = view + " periodicity=no showdot=9 passes=" + mode;
            test_program whole(options, {320, 240});
            const picture expected = whole.draw();

            test_program program(options, {320, 240});
            int runs = 0;
            // The key comes a little later in each run, so that repeated work cannot hold up the
            // image for good. With 700 polls in the whole image the runs get 102, 104, 106 and so
            // on; three give 312, so more than three are needed. The limit of 100 ends the test if
            // no progress is made.
            for (; program.status() != image_status::complete && runs < 100; ++runs)
                program.draw_until_key(whole.user.polls / 7 + 2 * runs + 2);
            EXPECT_GT(runs, 3) << options;
            EXPECT_EQ(program.status(), image_status::complete) << options;
            EXPECT_GE(agreement(program.shown(), expected), mode == "1" || mode == "2" ? 1 : 0.995)
                << options;
        }
    }
}

// Orbits this near the origin do not escape, so with this maxiter the first one would practically
// never end. The key must be noticed inside it, before a pixel is plotted.
TEST(resuming, a_key_stops_even_one_endless_orbit) {
    for (const char* options : {"", "float=no", "debug=90", "inside=bof60", "type=test"}) {
        test_program program(std::string("corners=-0.1/0.1/-0.1/0.1 maxiter=2147483647 periodicity=no ") +
                             options);
        EXPECT_EQ(program.draw_until_key(5).colors(), std::set{0}) << options;
        EXPECT_EQ(program.status(), image_status::resumable) << options;
    }
}

TEST(resuming, unsound_resume_data_starts_the_image_afresh) {
    // The count, and the first entry's right edge, resume row and pass.
    for (const int offset : {4, 12, 24, 32}) {
        for (const std::string& mode : modes) {
            test_program program("inside=200 periodicity=no passes=" + mode, small_canvas);
            program.draw_until_key(4);
            bytes& data = program.state.progress.resume_data;
            // The offsets hold for this layout, so a change of its size must fail here first.
            ASSERT_EQ(data.size(), 344U);
            // Sets the highest byte of a little-endian 32-bit number: 0x27000000 is 654311424, far
            // beyond the canvas.
            data[offset + 3] = 0x27;
            EXPECT_EQ(program.draw(), draw("inside=200 periodicity=no passes=" + mode, small_canvas))
                << mode << offset;
        }
    }
}

TEST(keys, d_and_space_do_not_interrupt_and_capital_o_shows_orbits_without_harm) {
    for (const std::string options : {"passes=1", "passes=1 debug=90"}) {
        test_program program(options, small_canvas);
        for (const keysym key : {'d', ' ', 'O'})
            program.user.press_after(2, key);
        // The lower half is only drawn as the mirror of the upper, so a pixel without its mirror is an
        // orbit's.
        bool orbit_seen = false;
        program.user.on_poll = [&] {
            const pixel_canvas& canvas = program.state.canvas;
            // Row 50 of 120 is mirrored in row 119 - 50 = 69. Once seen, an orbit stays noted, as
            // it may be gone at the next poll.
            for (int col = 0; !orbit_seen && col < 160; ++col)
                orbit_seen = canvas.get_color(col, 50) != canvas.get_color(col, 69);
        };
        EXPECT_EQ(program.draw(), draw(options, small_canvas));
        EXPECT_TRUE(orbit_seen) << options;
    }
}

TEST(timing, an_odd_debug_value_logs_each_calculation) {
    const scratch_directory scratch;
    draw("", small_canvas);
    draw("debug=1", small_canvas);
    // The pattern has to match the whole file, so the draw without debug=1 must have written
    // nothing.
    EXPECT_THAT(text_of("bench"),
                testing::MatchesRegex(
                    ".{24} type=\\*mandel resolution = 160x120 maxiter=127 time= [0-9]+\\.[0-9]{2} secs\n"));

    // A line that does not fit is left out whole.
    const std::string log = text_of("bench");
    {
        // A line has at least 87 characters, so 40 bytes of room would take just part of one.
        const full_disk disk(log.size() + 40);
        draw("debug=1", small_canvas);
    }
    EXPECT_EQ(text_of("bench"), log);
}

} // namespace
} // namespace varquin
