#include "palette/colors_fixture.h"

#include <climits>
#include <cstdlib>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using cycling = colors_fixture;

TEST_F(cycling, a_step_rotates_the_range_and_the_opposite_step_undoes_it) {
    range = {10, 20};
    tools.cycle_step_forward();
    EXPECT_EQ(changed_since(numbered), entries_from(10, 20));
    EXPECT_EQ(palette[10], numbered[11]);
    EXPECT_EQ(palette[20], numbered[10]);
    tools.cycle_step_backward();
    EXPECT_EQ(palette, numbered);
}

TEST_F(cycling, a_band_step_brings_in_a_colour_part_of_the_way_to_a_random_one) {
    constexpr unsigned seed = 12345;
    std::srand(seed);
    const int divisor = ((std::rand() & 0x7fff) >> 9) * 12 / 64 + 1;
    const int target_red = (std::rand() & 0x7fff) >> 7;
    for (const auto& [direction, entering] : {std::pair{+1, 200}, {-1, 100}}) {
        palette = numbered;
        cycle_colors(colors, {100, 200}, {.cycle_direction = direction, .cycle_random_band = 4}, seed);
        EXPECT_EQ(palette[entering].red, entering + (target_red - entering) / divisor);
        EXPECT_EQ(palette[entering - direction], numbered[entering]);
    }
}

TEST_F(cycling, a_start_keeps_only_the_interval) {
    tools.cycle_slower();
    tools.toggle_color_cycling();
    for (int i = 0; i < 12; ++i)
        tools.cycle_faster();
    tools.cycle_slower();
    tools.cycle_step_forward();
    EXPECT_EQ(palette, numbered) << "while it runs, a step key only turns it round";
    tools.cycling.cycle_random_band = 3;
    tools.toggle_color_cycling();
    tools.toggle_color_cycling();
    EXPECT_EQ(tools.cycling.cycle_interval_ms, 5);
    tools.cycle_tick();
    EXPECT_EQ(palette[0], numbered[255]);
}

TEST_F(cycling, it_is_refused_with_few_or_shared_colours) {
    program.state.image_on_screen = colors.share_colors = true;
    colors.num_colors = 8;
    tools.toggle_color_cycling();
    EXPECT_TRUE(tools.keys_are_live());
    colors.num_colors = 16;
    tools.toggle_color_cycling();
    EXPECT_FALSE(tools.keys_are_live());
    EXPECT_FALSE(program.state.cycling_active);
    EXPECT_FALSE(tools.start_palette_editor());
    EXPECT_THAT(messages, ElementsAre(HasSubstr("allocated 8 colors"), HasSubstr("cannot be cycled"),
                                      HasSubstr("cannot be edited")));
}

TEST_F(cycling, no_range_and_no_number_of_colours_lets_a_change_leave_the_range) {
    const cycle_range ranges[] = {
        {200, 255}, {0, 0}, {5, 6}, {30, 20}, {-9, 900}, {300, 400}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
    tools.cycling.cycle_random_band = 1;
    for (const int num_colors : {2, 8, 16, 256}) {
        for (const cycle_range& tried : ranges) {
            colors.num_colors = num_colors;
            palette = numbered;
            range = tried;
            tools.cycle_step_forward();
            for (int recipe = 0; recipe < 64; ++recipe)
                tools.randomize_palette(palette_function{recipe / 8 + 1}, ramp_mode{recipe % 8});
            for (const int index : changed_since(numbered))
                EXPECT_TRUE(index >= tried.cyclerange && index <= tried.cyclerange_high && index < num_colors)
                    << index << " of " << num_colors << ", range from " << tried.cyclerange;
        }
    }
}

struct random_palette : colors_fixture {
    bool is_bright(int index) const { return palette[index].red >= 234; }
    bool is_dark(int index) const { return palette[index].red <= 66; }
};

TEST_F(random_palette, scattering_begins_at_entry_0_whatever_the_range) {
    range = {10, 100};
    tools.randomize_palette(palette_function::scatter, ramp_mode::block);
    EXPECT_EQ(changed_since(numbered), entries_from(0, 100));
}

TEST_F(random_palette, a_ramp_follows_the_gamma_and_alternates_from_one_palette_to_the_next) {
    for (const auto& [gamma, starts_bright] : {std::pair{1000, true}, {500, false}, {2000, true}}) {
        tools.editor.set_gamma(gamma);
        tools.randomize_palette(palette_function::one_segment, ramp_mode::alternate_darker);
        EXPECT_TRUE(is_bright(starts_bright ? 0 : 255) && is_dark(starts_bright ? 255 : 0));
        for (int i = 0; i < 255; ++i) {
            const double share = std::pow(i / 254.0, 1000.0 / gamma);
            ASSERT_NEAR(palette[i].green, std::lerp(palette[0].green, palette[255].green, share), 1.001) << i;
        }
    }
}

TEST_F(random_palette, smooth_modes_join_their_segments_and_return_to_the_first_colour) {
    tools.randomize_palette(palette_function::one_segment, ramp_mode::smooth_brighter);
    EXPECT_TRUE(is_dark(0) && is_bright(127));
    EXPECT_EQ(palette[128], palette[127]);
    EXPECT_EQ(palette[255], palette[0]);
}

TEST_F(random_palette, segments_have_the_lengths_of_their_function) {
    struct lengths {
        int function, shortest, longest;
    };
    for (const auto [function, shortest, longest] :
         {lengths{3, 16, 16}, {4, 8, 8}, {5, 7, 128}, {6, 7, 64}, {7, 7, 32}, {8, 7, 16}}) {
        // In block mode red rises along a segment, and falls where the next begins.
        tools.randomize_palette(palette_function{function}, ramp_mode::block);
        int start = 0;
        for (int i = 1; i < 256; ++i) {
            if (palette[i].red < palette[i - 1].red - 100) {
                EXPECT_TRUE(i - start >= shortest && i - start <= longest) << function << " at " << i;
                start = i;
            }
        }
        EXPECT_LE(256 - start, longest + 4) << function;
    }
}

} // namespace
} // namespace varquin
