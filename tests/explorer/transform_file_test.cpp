/*
 * Turns a stored picture into a new one and checks the scene file, the palette and the messages
 * that result. Files are named without a path, so the tests need the scratch directory that the
 * fixture sets up. A colour map is chosen first and reaches the palette when transform_file runs.
 */
#include "explorer/save_image.h"
#include "explorer/transform_file.h"
#include "support/surfaces.h"

#include <cmath>
#include <sstream>

namespace varquin {
namespace {

using testing::ElementsAre;

struct transforming_a_file : testing::Test {
    scratch_directory scratch;
};

TEST_F(transforming_a_file, a_missing_one_is_reported_and_no_longer_waits) {
    transforming_program program("", small_canvas);
    program.draw();
    EXPECT_THAT(program.user.messages, ElementsAre("Sorry, in.gif isn't a file I can decode."));
    EXPECT_FALSE(program.state.settings.source.image_3d_mode);
}

TEST_F(transforming_a_file, sixteen_bit_heights_fall_between_the_colour_steps) {
    test_program source("potential=255/500/150/16bit", small_canvas);
    source.draw();
    ASSERT_TRUE(save_image(source.state, "in.pot"));
    test_program program("3d=yes filename=in.pot ray=6 coarse=60 roughness=100", small_canvas);
    program.draw();

    // With this roughness, z is 2 / 256 times the height, less 1.
    std::istringstream scene(text_of("fract001.ray"));
    // Since z is height / 128 - 1, z * 128 differs from the height by a whole number and keeps its
    // fraction. A height of 100.5 gives z = -0.21484375 and z * 128 = -27.5, which is counted;
    // whole heights are not.
    int between_steps = 0;
    std::string last_name;
    // A line that doesn't open with three numbers fails to parse and leaves last_name as the last
    // vertex set it.
    for (std::string line; std::getline(scene, line);)
        if (double x, y, z; std::istringstream(line) >> x >> y >> z >> last_name)
            between_steps += std::abs(std::remainder(z * 128, 1)) > 0.1 ? 1 : 0;
    EXPECT_EQ(last_name, "R60C80");
    EXPECT_GT(between_steps, 1000);
}

TEST_F(transforming_a_file, a_map_is_taken_only_when_it_can_be_read) {
    write_flat("in.gif", small_canvas);
    write_text("x.m", "1 2 3\n");
    transforming_program program("stereo=3", small_canvas);
    explorer& state = program.state;
    EXPECT_FALSE(choose_transform_map(state, ""));
    EXPECT_FALSE(choose_transform_map(state, "gone"));
    EXPECT_THAT(program.user.messages,
                ElementsAre("Map file name is empty.", "Could not load color map gone"));
    EXPECT_EQ(offered_transform_map(state), "*");

    EXPECT_TRUE(choose_transform_map(state, "x.m"));
    transform_file(state);
    EXPECT_EQ(state.colors.palette[0], (rgb{1, 2, 3}));
    EXPECT_TRUE(choose_transform_map(state, "*"));
    transform_file(state);
    EXPECT_EQ(state.colors.palette[128], sand);

    // Under these settings a missing map is accepted, and map_file_name holds grid.map instead.
    program.set("stereo=2 filltype=-1");
    EXPECT_TRUE(choose_transform_map(state, "gone"));
    EXPECT_EQ(state.colors.map_file_name, "grid.map");
}

} // namespace
} // namespace varquin
