/*
 * Drives the stereo passes with small callbacks in place of a real drawing. Each callback receives
 * the eyes of one pass, plots or records through them, and returns whether it finished. The tests
 * check the offsets of each eye, the number and order of passes, how two eyes share a pixel, and
 * that the map's brightness is applied afresh for each picture.
 */
#include "support/harness.h"
#include "threed/stereo_passes.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

bool run(test_program& program, stereo_subject subject, const stereo_drawing& draw) {
    explorer& state = program.state;
    return run_stereo_passes(subject, state.settings, state.canvas, state.colors, program.user, draw);
}

TEST(stereo, the_eyes_are_shifted_and_adjusted_in_opposite_directions) {
    test_program program("stereo=1 xyshift=10/-10 interocular=3 converge=4 xyadjust=0/5");
    run(program, stereo_subject::orbit, [](auto eyes) {
        // The shift is 64 columns and the distance between the eyes 3 percent of 640, or 19 in
        // whole numbers. One eye gets 64 + 9 = 73 and the other 73 - 19 = 54. The convergence of
        // 25 is added for one and subtracted for the other, while the vertical values are the same
        // for both.
        EXPECT_THAT(eyes[0].offsets(), FieldsAre(73, -48, 25, -24));
        EXPECT_THAT(eyes[1].offsets(), FieldsAre(54, -48, -25, -24));
        return true;
    });
}

TEST(stereo, each_mode_has_its_passes_and_a_stopped_pass_is_the_last) {
    struct {
        const char* options;
        stereo_subject subject;
        bool finishes;
        // One digit for each eye and a blank after each pass: "1 2 " is two passes, "12 " is one
        // pass that draws both eyes.
        std::string eyes_by_pass;
        std::size_t messages = 0;
    } const cases[] = {{"stereo=0", stereo_subject::surface, true, "0 "},
                       {"stereo=1", stereo_subject::surface, true, "1 2 "},
                       {"stereo=2", stereo_subject::orbit, true, "12 "},
                       {"stereo=3", stereo_subject::ifs, true, "1 2 ", 2},
                       {"stereo=3", stereo_subject::orbit, false, "1 "}};
    for (const auto& expected : cases) {
        test_program program(expected.options);
        std::string seen;
        const bool finished = run(program, expected.subject, [&](auto eyes) {
            for (const eye_plotter& eye : eyes)
                seen += std::to_string(static_cast<int>(eye.eye()));
            seen += ' ';
            return expected.finishes;
        });
        EXPECT_EQ(finished, expected.finishes);
        EXPECT_EQ(seen, expected.eyes_by_pass);
        EXPECT_EQ(program.user.messages.size(), expected.messages) << expected.options;
    }
}

TEST(stereo, points_of_the_two_eyes_merge_inside_their_crops) {
    // The first four pixels, after both eyes have drawn colour 18 and then colour 255 on them.
    const auto merged = [](const std::string& options, stereo_subject subject, int num_colors = 256) {
        test_program program(options + " crop=0/0/1/0", {100, 60});
        program.state.colors.num_colors = num_colors;
        run(program, subject, [](auto eyes) {
            for (const int color : {18, 255})
                for (const eye_plotter& eye : eyes)
                    for (int x = 0; x < 4; ++x)
                        eye.plot(x, 0, color);
            return true;
        });
        const picture shown = program.shown();
        return std::vector{shown(0, 0), shown(1, 0), shown(2, 0), shown(3, 0)};
    };
    EXPECT_THAT(merged("stereo=1", stereo_subject::orbit), ElementsAre(0, 0, 0, 128));
    // Pixel 0 is outside both crops, pixel 1 inside one, and the rest inside both. There the eyes'
    // parts combine, 0x01 with 0x10, instead of the later eye erasing the earlier. With 16 colours
    // each eye has one bit, so 2 becomes 3.
    EXPECT_THAT(merged("stereo=2", stereo_subject::orbit), ElementsAre(0, 0x01, 0x11, 0x11));
    EXPECT_THAT(merged("stereo=2", stereo_subject::ifs), ElementsAre(0, 0x0f, 0xff, 0xff));
    EXPECT_THAT(merged("stereo=2", stereo_subject::orbit, 16), ElementsAre(0, 2, 3, 3));
}

TEST(stereo, the_map_is_dimmed_once_even_when_its_file_has_gone) {
    const scratch_directory directory;
    write_text("own.map", "200 100 200\n");
    test_program program("stereo=2 map=own.map bright=50/300");
    for (int picture = 0; picture < 3; ++picture) {
        run(program, stereo_subject::surface, [](auto) { return true; });
        // Red is halved from 200 to 100, and blue would be 600 but stops at 255. Dimming the
        // palette a second time would show as a red of 50.
        EXPECT_EQ(program.state.colors.palette[0], (rgb{100, 100, 255})) << picture;
        // From the second picture on, the colours cannot be read from the file again.
        std::filesystem::remove("own.map");
    }
}

} // namespace
} // namespace varquin
