// Plasma, diffusion and the cellular automaton.
#include "explorer/next_screen.h"
#include "support/harness.h"

#include <fmt/core.h>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The mean difference between neighbours in a row.
double roughness(const picture& image) {
    double sum = 0;
    // The rows lie one after another in a single vector, so an index divisible by the width starts
    // a new row, and its difference from the end of the previous row is left out.
    for (std::size_t i = 1; i < image.pixels.size(); ++i)
        sum += i % image.size.width == 0 ? 0 : std::abs(image.pixels[i] - image.pixels[i - 1]);
    // Divides by the pixel count, not the number of pairs, so the result is a little below a true
    // mean. That does no harm while pictures of the same size are compared.
    return sum / static_cast<double>(image.pixels.size());
}

TEST(plasma, both_algorithms_fill_the_image_with_the_cloud_of_the_seed) {
    // Repeats the random draws that the plasma makes for rseed=7: four corners first, then one
    // displacement. Another draw in between, or a different order, would shift the sequence and
    // break the comparisons.
    std::srand(7);
    std::array<int, 4> corners{};
    for (int& corner : corners)
        corner = (std::rand() & 0x7fff) / 256 * 255 / 128 + 1;
    // The shift comes after the multiplications. The masked value less 16383 runs from -16383 to
    // 16384, so the displacement runs from -160 to 160.
    const int displacement = ((std::rand() & 0x7fff) - 16383) * 16 * 160 >> 18;

    for (const int algorithm : {0, 1}) {
        const std::string options = fmt::format("type=plasma rseed=7 params=2/{}", algorithm);
        const picture cloud = draw(options, small_canvas);
        // The corners go clockwise from the top left. Entries 0 and 1 therefore bound the top
        // edge, and entries 1 and 2 the right edge, which is why the algorithm number can serve as
        // the index below.
        EXPECT_THAT(corners, ElementsAre(cloud(0, 0), cloud(159, 0), cloud(159, 119), cloud(0, 119)));
        // The first edge to be halved is the top one, or the right one.
        EXPECT_EQ(algorithm == 0 ? cloud(79, 0) : cloud(159, 59),
                  std::clamp((corners[algorithm] + corners[algorithm + 1] + 1) / 2 + displacement, 1, 255));
        EXPECT_EQ(cloud.count(0), 0);
        EXPECT_EQ(cloud, draw(options, small_canvas));
        // Compares two values of the first parameter: 2 must give a picture less than half as
        // rough as 10.
        EXPECT_LT(2 * roughness(cloud),
                  roughness(draw(fmt::format("type=plasma params=10/{}/7", algorithm), small_canvas)));
    }
}

TEST(plasma, each_cloud_is_new_unless_the_last_seed_is_asked_for) {
    test_program program("type=plasma", small_canvas);
    const picture first = program.draw();
    const picture second = program.draw();
    EXPECT_NE(first, second);
    // A third parameter of 1 asks for the seed of the last drawing, so the second cloud has to
    // come back, not the first.
    program.set("params=2/0/1");
    EXPECT_EQ(program.draw(), second);
}

TEST(plasma, sixteen_bit_heights_show_their_upper_half) {
    test_program program("type=plasma rseed=7 params=2/1/0/1", small_canvas);
    const picture cloud = program.draw();
    std::set<int> heights;
    for (int row = 0; row < 120; ++row) {
        const int height = program.state.canvas.get_value(row, row);
        // Collects the low bytes along the diagonal. More than 30 different ones show that the
        // stored heights really use their lower half, which the displayed colour drops.
        heights.insert(height & 0xff);
        // The colour is the high byte, but never 0: a height of 0x0080 is shown as 1, and 0x3480
        // as 0x34.
        EXPECT_EQ(cloud(row, row), std::max(height >> 8, 1));
    }
    EXPECT_GT(heights.size(), 30U);
}

TEST(plasma, a_key_stops_it_for_good_and_too_few_colours_are_refused) {
    for (const std::string params : {"2/0", "2/1"}) {
        test_program program("type=plasma params=" + params, small_canvas);
        EXPECT_GT(program.draw_until_key(3).count(0), 5000);
        EXPECT_EQ(program.status(), image_status::not_resumable);
    }
    test_program program("type=plasma", small_canvas);
    adopt_colors(program.state, 2);
    program.draw();
    EXPECT_THAT(program.user.messages, ElementsAre(StartsWith("Plasma clouds can")));
    EXPECT_EQ(program.status(), image_status::parameters_changed);
}

// Blanks the 8-connected cluster that a pixel belongs to.
void erase_cluster(picture& image, point start) {
    // Uses an explicit stack, so a large cluster cannot exhaust the call stack. A pixel may be
    // pushed several times; once it is blank, its later copies are dropped.
    for (std::vector<point> open = {start}; !open.empty();) {
        const point at = open.back();
        open.pop_back();
        // The bounds test has to come first, because neighbours of edge pixels lie outside the
        // image and must not be read.
        if (!rectangle{0, 0, image.size.width, image.size.height}.contains(at) || image(at.x, at.y) == 0)
            continue;
        image.pixels[at.y * image.size.width + at.x] = 0;
        // Counts through the 3 by 3 block: i = 5 gives the offset (1, 0). The centre, i = 4, is
        // pushed too, but it is already blank.
        for (int i = 0; i < 9; ++i)
            open.push_back({at.x + i % 3 - 1, at.y + i / 3 - 1});
    }
}

TEST(diffusion, every_mode_grows_one_cluster_from_its_seed_through_interruptions) {
    // Pairs each mode with a pixel that has to belong to its cluster, in coordinates of the 80 by
    // 80 window.
    const std::pair<int, point> modes[] = {{0, {40, 40}}, {-1, {40, 40}}, {1, {0, 79}}, {2, {40, 79}}};
    for (const auto& [mode, seed] : modes) {
        // The view window leaves a margin, in which nothing may be drawn.
        test_program program(
            fmt::format("type=diffusion rseed=1 params=10/{} viewwindows=1/1/yes/80/80", mode), small_canvas);
        const picture early = program.draw_until_key(5);
        ASSERT_EQ(program.status(), image_status::resumable) << mode;
        picture image = program.draw();
        EXPECT_EQ(program.status(), image_status::complete);
        EXPECT_GT(early.count(0) - image.count(0), 100) << mode;
        // Between the two pictures only newly grown pixels may differ, with two to spare. If 640
        // were added, the agreement must exceed 1 - 642 / 6400, about 0.9, so pixels drawn before
        // the key have to stay.
        EXPECT_GT(agreement(early, image), 1 - (early.count(0) - image.count(0) + 2) / 6400.0);
        // Anything left after this was not connected to the seed.
        erase_cluster(image, seed);
        EXPECT_THAT(image.colors(), ElementsAre(0)) << mode;
        EXPECT_EQ(program.state.canvas.get_color(40, 80), 0);
    }
    EXPECT_EQ(draw("type=diffusion params=1e9/0", small_canvas).count(0), 160 * 120 - 1);
}

TEST(whole_image_types, resume_data_that_does_not_fit_starts_the_image_again) {
    for (const std::string type : {"diffusion params=10/0", "diffusion params=10/1", "diffusion params=10/2",
                                   "cellular", "popcorn", "bifmay"}) {
        const std::string options = "rseed=1 maxiter=10 type=" + type;
        for (const std::int32_t item : {-7, INT32_MAX}) {
            test_program program(options, {80, 60});
            // The drawing must be interrupted first, so that the false resume data is taken up by
            // a continuation. The fixed rseed makes the restarted picture comparable with a fresh
            // one.
            program.draw_until_key(1);
            program.state.progress.resume_data = save_resume_data(item, item, item, item);
            EXPECT_EQ(program.draw(), draw(options, {80, 60})) << type;
        }
    }
}

std::vector<int> live_columns(const picture& image, int row) {
    std::vector<int> columns;
    for (int col = 0; col < image.size.width; ++col) {
        if (image(col, row) != 0)
            columns.push_back(col);
    }
    return columns;
}

TEST(cellular, the_parity_rule_gives_the_powers_of_a_trinomial_from_any_starting_row) {
    // The rule 1010, read from the right, maps the sums 0 to 3 to 0, 1, 0, 1. Row n then holds the
    // coefficients of (1 + x + x²)^n modulo 2, centred on column 318. For n = 3 these are 1, 3, 6,
    // 7, 6, 3, 1, odd at distances 0, 2 and 3.
    const picture image = draw("type=cellular params=1/1010/21/0");
    EXPECT_THAT(live_columns(image, 0), ElementsAre(318));
    EXPECT_THAT(live_columns(image, 3), ElementsAre(315, 316, 318, 320, 321));
    // For a power of two only the outer and middle terms stay odd: 318 - 128, 318 and 318 + 128.
    EXPECT_THAT(live_columns(image, 128), ElementsAre(190, 318, 446));
    EXPECT_THAT(live_columns(draw("type=cellular params=1/1010/21/128"), 0), ElementsAre(190, 318, 446));
    EXPECT_EQ(draw("type=cellular params=1/1010/21/-5"), image);
    // Type 22 sums five cells, so generation 64 has five live cells, 64 columns apart.
    EXPECT_THAT(live_columns(draw("type=cellular params=1/101010/22/64"), 0),
                ElementsAre(190, 254, 318, 382, 446));
}

TEST(cellular, a_random_rule_is_stored_and_draws_the_same_again) {
    test_program program("type=cellular params=12345/0/61/0", small_canvas);
    program.state.settings.options.rseed = 3;
    const picture image = program.draw();
    // A rule for type 61 has 16 digits, one for each sum from 0 to 15. The bound of 1e14 still
    // lets the first digit be 0.
    EXPECT_GT(program.state.settings.iteration.params[1], 1e14);
    EXPECT_EQ(program.draw(), image);

    program.set("params=0/3311100320/41");
    const picture random = program.draw();
    EXPECT_GT(live_columns(random, 0).size(), 80U);
    // A first parameter of -1 repeats the random starting row that 0 has just produced.
    program.set("params=-1/3311100320/41");
    EXPECT_EQ(program.draw(), random);
}

TEST(cellular, bad_parameters_are_named_and_draw_nothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"11/1010/43", "Type must be 21, 31"},
        {"11111111111111111/1010/21", "String can be a maximum"},
        {"14/1010/41", "Make String with 0's through 3's"},
        {"1.1/1010/41", "Make String"},
        {"11/4010/41", "Make Rule with 0's through 3's"},
        {"11/-10/21", "Make Rule"},
        {"11/10101/21", "Rule must be 4 digits long"}};
    for (const auto& [params, message] : cases) {
        test_program program("type=cellular params=" + params, small_canvas);
        EXPECT_THAT(program.draw().colors(), ElementsAre(0));
        EXPECT_THAT(program.user.messages, ElementsAre(StartsWith(message)));
        EXPECT_EQ(program.status(), image_status::parameters_changed);
    }

    test_program program("type=cellular", small_canvas);
    program.draw_until_key(1);
    // Overwrites a row already on the screen with a colour that is no cell state. The continuation
    // reads its cells back from there, and three neighbours of 200 add up to 600.
    program.state.canvas.fill_line(1, 0, 159, 200);
    program.draw();
    EXPECT_THAT(program.user.messages, ElementsAre("Bad t=600, aborting\n"));
}

TEST(cellular, later_screens_continue_the_generations_whether_or_not_the_first_was_finished) {
    for (const int first_polls : {2, 1000}) {
        test_program program("type=cellular", small_canvas);
        program.draw_until_key(first_polls);
        program.user.press_after(12);
        run_cellular_next_screens(program.state);
        ASSERT_EQ(program.status(), image_status::resumable);

        const picture last = program.draw();
        // The fourth parameter holds the generation at the top of the screen. With 120 rows a
        // screen, 240 and 360 are the third and fourth screens, and a fresh drawing from that
        // generation must match.
        const double start = program.state.settings.iteration.params[3];
        EXPECT_THAT(start, testing::AnyOf(240, 360));
        EXPECT_EQ(last, draw(fmt::format("type=cellular params=11/3311100320/41/{}", start), small_canvas));
    }
}

} // namespace
} // namespace varquin
