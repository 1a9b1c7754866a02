/*
 * Draws iterated function systems from entries written on the spot and checks both the picture and
 * the points saved through orbitsave. Exact points show the order in which maps are chosen and how
 * a matrix is applied, while sums over many points show the shares of the maps. The options name
 * the IFS file without a directory, so each scratch directory is made before the program that
 * reads from it.
 */
#include "orbit_points.h"

#include "base/entry_scanner.h"
#include "base/file_names.h"
#include "orbits/ifs_file.h"

#include <fmt/core.h>

#include <numeric>

namespace varquin {
namespace {

// Each map halves the distance to one corner: (0, 0), (1, 0) and (0, 1). The last number of a row
// is the share of its map.
const std::string triangle = "tri {\n.5 0 0 .5 0 0 .34\n.5 0 0 .5 .5 0 .33\n.5 0 0 .5 0 .5 .33\n}\n";
const std::string unit_view = "type=ifs ifsfile=t.ifs corners=-0.1/1.1/-0.1/1.1 ";

TEST(ifs, draws_the_same_triangle_every_time_in_the_colours_of_its_maps) {
    const scratch_directory scratch;
    write_text("t.ifs", triangle);
    test_program program(unit_view + "ifs=tri params=1 orbitsave=yes");
    const picture image = program.draw();
    const std::vector<vector3> p = saved_points();
    ASSERT_EQ(p.size(), 178351U);
    // The start is fixed too: two halvings give 0.25 and 0.125, then the second map gives 0.0625 +
    // 0.5.
    EXPECT_EQ((std::array{p[0].x, p[1].x, p[2].x, p[3].x}), (std::array{0.5, 0.25, 0.125, 0.5625}));

    // Marks where points may lie: 0 outside the triangle and in its middle hole, with a margin of
    // 0.01 for pixels on an edge. A permitted pixel need not be hit.
    const picture parts = program.expected([](double x, double y) {
        return x < -0.01 || y < -0.01 || x + y > 1.01 || (x < 0.49 && y < 0.49 && x + y > 0.51) ? 0 : 1;
    });
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        ASSERT_TRUE(parts.pixels[i] != 0 || image.pixels[i] == 0);
    EXPECT_EQ(image.colors(), (std::set{0, 1, 2, 3}));
    EXPECT_EQ(draw(unit_view + "ifs=tri params=1 float=no"), image);

    // With 0 a pixel holds its number of hits instead of a map's colour, so the sum has to be the
    // number of points.
    const picture hits = draw(unit_view + "ifs=tri params=0");
    EXPECT_EQ(std::accumulate(hits.pixels.begin(), hits.pixels.end(), 0), 178351);
}

TEST(ifs, draws_the_entry_as_it_is_now_and_nothing_without_one) {
    const scratch_directory scratch;
    write_text("t.ifs", triangle + "dot {\n0 0 0 0 .5 .5 1\n}");
    test_program program(unit_view + "ifs=tri", small_canvas);
    program.draw();
    program.set("ifs=dot");
    // The one map sends everything to (0.5, 0.5), and the count in that pixel stops at 255.
    EXPECT_EQ(program.draw().count(255), 1);
    program.set("ifs=none");
    EXPECT_EQ(drawn_pixels(program.draw()), 0);
    EXPECT_EQ(program.status(), image_status::parameters_changed);
}

TEST(ifs, chooses_the_maps_in_space_by_their_shares) {
    // Each map sends every point to x = its number.
    const auto shares = [](std::vector<double> probabilities, const char* arithmetic) {
        std::string text = "a (3D) {\n";
        for (std::size_t k = 0; k < probabilities.size(); ++k)
            text += fmt::format("0 0 0 0 0 0 0 0 0 {} 0 1 {}\n", k, probabilities[k]);
        write_text("t.ifs", text + "}");
        draw(fmt::format("type=ifs ifsfile=t.ifs ifs=a orbitsave=yes float={}", arithmetic), small_canvas);
        // With z = 1 a point adds 1/5080 to the share of its map, so the sums fit only if about
        // 5080 points are saved.
        std::vector<double> found(probabilities.size());
        for (const vector3& p : saved_points())
            found.at(static_cast<int>(p.x)) += p.z / 5080;
        return found;
    };
    const auto near = [](std::vector<double> expected) {
        return testing::Pointwise(testing::DoubleNear(0.02), expected);
    };
    const scratch_directory scratch;
    // The shares sum to 0.6. Floating point gives the missing 0.4 to the last map with a share
    // above zero; fixed point gives it to the last map, although its share is 0.
    EXPECT_THAT(shares({.2, .1, 0, .3, 0}, "yes"), near({.2, .1, 0, .7, 0}));
    EXPECT_THAT(shares({.2, .1, 0, .3, 0}, "no"), near({.2, .1, 0, .3, .4}));
    EXPECT_THAT(shares({.5}, "yes"), near({1}));
}

TEST(ifs, applies_a_matrix_in_space_by_rows) {
    const scratch_directory scratch;
    write_text("t.ifs", "a (3D) {\n0 .5 0  0 0 .25  .125 0 0  1 2 4  1\n}");
    for (const std::string arithmetic : {"yes", "no"}) {
        draw("type=ifs ifsfile=t.ifs ifs=a orbitsave=yes float=" + arithmetic, small_canvas);
        // The first point is (1, 2, 4). By rows the next is 1 + 0.5 * 2, 2 + 0.25 * 4 and 4 +
        // 0.125 * 1; by columns x would be 1.5.
        EXPECT_EQ(saved_points().at(1), (vector3{2, 3, 4.125}));
    }
}

TEST(ifs, every_sample_fits_the_view_of_its_type) {
    const std::string samples = text_of(shipped_data_directory() + "/varquin.ifs");
    ASSERT_GE(scan_entries(samples).size(), 10U);
    for (const definition_entry& entry : scan_entries(samples)) {
        test_program program("type=ifs ifsfile=varquin.ifs ifs=" + entry.name, small_canvas);
        if (ifs_is_3d(program.state.settings))
            program.set("corners=-11/11/-11/11");
        const rectangle area = drawn_area(program.draw());
        // The outermost pixels must stay empty, since a drawing that touches them may have been
        // cut off.
        EXPECT_EQ(intersection(area, {1, 1, 158, 118}), area) << entry.name;
        EXPECT_GT(area.width, 60) << entry.name;
    }
}

} // namespace
} // namespace varquin
