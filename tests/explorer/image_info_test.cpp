/*
 * Checks the lines that describe an image, first the complete list for a finished image and then
 * single lines for images that were interrupted or have special settings.
 */
#include "explorer/image_info.h"
#include "support/harness.h"

namespace varquin {
namespace {

using namespace testing;

TEST(image_info, describes_a_finished_image) {
    test_program program("center-mag=-0.5/0.25/2 params=0.125/-1 maxiter=50", small_canvas);
    program.draw();
    // Set after drawing to get round figures. The centre is (0, 0.25), and the height of 1.5 gives
    // a magnification of 2 / 1.5 = 1.3333.
    program.state.settings.view = {-1, 1, -0.5, 1, -1, -0.5};
    // In hundredths of a second: 3661.01 seconds are one hour, one minute and 1.01 seconds.
    program.state.progress.calc_time = 366101;
    EXPECT_THAT(image_info_lines(program.state),
                ElementsAre("Fractal type: mandel", "Status: image completed",
                            "Calculation time: 001:01:01.01",
                            "Video: 160x120x256 varquin mode" + std::string(39, ' '),
                            "Corners:                  X                     Y",
                            "  top-left      -1.0000000000000000   +1.0000000000000000",
                            "  bottom-right  +1.0000000000000000   -0.5000000000000000",
                            "  center:       +0.0000000000000000   +0.2500000000000000",
                            "  mag:          +1.3333333333333333", "Parameters:", "    1: +0.125000000",
                            "    2: -1.000000000", "    3: +0.000000000", "    4: +0.000000000",
                            "Iteration maximum:  50", "Effective bailout:  +4.0000000000000000"));
}

TEST(image_info, tells_where_a_calculation_stopped_and_what_is_special_about_it) {
    // Each pattern is a regular expression that has to match a whole line, hence the escaped
    // brackets and plus signs.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Calculation mode: Solid guessing"},
        {"", "Working on block \\(y,x\\) \\[0,0\\]...\\[479,639\\], "},
        {"passes=2", "pass 1 of 2 at row [0-9]+"},
        {"passes=t", "at \\(row,col\\) \\[[0-9]+,[0-9]+\\]"},
        {"corners=-2/2/-1/1/-1/-2", "  bottom-left   -1.0.*"},
        {"invert=0.5/0.25/0", "xcenter: \\+0.250000000"},
        {"type=fn+fn function=cos/exp", "Formulas: cos/exp"},
        {"type=lsystem lname=fern", "L-System name: fern"},
    };
    for (const auto& [options, line] : cases) {
        test_program program(options);
        // The key stops the drawing early, since the lines about blocks, passes and rows need a
        // calculation that is still under way.
        program.draw_until_key(3);
        EXPECT_THAT(image_info_lines(program.state), Contains(MatchesRegex(line))) << options;
    }
}

} // namespace
} // namespace varquin
