/*
 * Draws the orbit types and checks them in three ways: by the points saved in orbits.raw, by
 * pixels worked out anew, and by comparing runs that were stopped with runs that were not. An
 * orbit is a chain in which each point follows from the one before, so a resumed picture must take
 * up the exact position, colour and count. Later programs write to the same point file, so a test
 * reads the points it needs before it starts the next one. The last tests cover types that start
 * an orbit in each cell of a grid.
 */
#include "orbit_points.h"

#include "explorer/load_image.h"
#include "explorer/save_image.h"
#include "support/full_disk.h"

#include <fmt/core.h>

#include <complex>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(orbits, every_type_draws_at_its_defaults_in_both_arithmetics) {
    for (const char* type : {"lorenz", "henon", "kamtorus", "gingerbreadman", "hopalong", "martin", "icons",
                             "dynamic", "mandelcloud", "julia_inverse", "lorenz3d", "lorenz3d1", "lorenz3d3",
                             "lorenz3d4", "rossler3d", "pickover", "kamtorus3d", "icons3d"}) {
        const auto pixels = [&](const char* arithmetic) {
            test_program program(fmt::format("type={} float={}", type, arithmetic), small_canvas);
            return drawn_pixels(program.draw_until_key(40));
        };
        EXPECT_GT(pixels("yes"), 100) << type;
        // Only the number of pixels is compared, since rounding soon drives two chaotic orbits
        // apart.
        EXPECT_NEAR(pixels("no"), pixels("yes"), pixels("yes") / 3) << type;
    }
}

TEST(orbits, the_points_follow_the_maps) {
    using z = std::complex<double>;
    // The function of the dynamic system for function=cos and the last two parameters, 2 and 3.
    // The second parameter is the step, 0.1, which appears in the cases as a division by 10.
    const auto f = [](double t) { return std::sin(t + 2 * std::cos(3 * t)); };
    // Each map gives the next point from the one before, with x and y as the parts of a complex
    // number. The two dynamic cases differ in order: a positive step uses the old x and y for
    // both, while a negative one moves y first and lets x use the new y.
    const std::pair<std::string, std::function<z(double, double)>> cases[] = {
        {"type=henon", [](double x, double y) { return z(1 + y - 1.4 * x * x, 0.3 * x); }},
        {"type=henon float=no", [](double x, double y) { return z(1 + y - 1.4 * x * x, 0.3 * x); }},
        {"type=gingerbreadman", [](double x, double y) { return z(1 - y + std::abs(x), x); }},
        {"type=martin", [](double x, double y) { return z(y - std::sin(x), 3.14 - x); }},
        {"type=hopalong params=.4/2/1",
         [](double x, double y) { return z(y - std::copysign(std::sqrt(std::abs(2 * x - 1)), x), 0.4 - x); }},
        {"type=icons params=-2.5/5/-1.9/1/.188/5",
         [](double x, double y) {
             const z w(x, y);
             return z(-2.5 + 5 * norm(w) - 1.9 * pow(w, 5).real(), 0.188) * w + conj(pow(w, 4));
         }},
        {"type=dynamic function=cos params=1/.1/2/3",
         [&](double x, double y) { return z(x - f(y) / 10, y + f(x) / 10); }},
        {"type=dynamic function=cos params=1/-.1/2/3",
         [&](double x, double y) { return z(x - f(y + f(x) / 10) / 10, y + f(x) / 10); }}};
    const scratch_directory scratch;
    for (const auto& [options, map] : cases) {
        test_program(options + " orbitsave=yes", small_canvas).draw_until_key(3);
        const std::vector<vector3> p = saved_points();
        ASSERT_GT(p.size(), 100U) << options;
        // Each step starts from the saved point, so rounding does not add up along the orbit and a
        // narrow limit will do, even in fixed point.
        for (int i = 1; i < 100; ++i)
            ASSERT_LT(abs(z(p[i].x, p[i].y) - map(p[i - 1].x, p[i - 1].y)), 3e-4)
                << options << ", point " << i;
    }
}

TEST(orbits, the_kam_torus_ends_at_its_stop_value) {
    const scratch_directory scratch;
    test_program program("type=kamtorus orbitsave=yes");
    program.draw();
    EXPECT_EQ(program.status(), image_status::complete);
    EXPECT_EQ(saved_points().size(), 4379U);

    program.set("params=1.3/0/.1/10");
    program.draw();
    // A step of 0 would not get to the stop value, so drawing replaces it by 0.01 and leaves that
    // in the settings.
    EXPECT_EQ(program.state.settings.iteration.params[1], 0.01);
}

TEST(orbits, points_land_on_their_pixels_in_colours_that_change_with_time) {
    // Turned by a quarter, so that x runs downwards and y to the right.
    test_program program("type=henon inside=255 corners=-1.5/1.5/1.1/-.5/1.5/-.5", small_canvas);
    const picture image = program.draw_until_key(10);
    picture expected{small_canvas, std::vector<std::uint8_t>(image.pixels.size())};
    std::int32_t count = 0;
    std::int32_t color = 0;
    // The resume data begins with the count within the current colour and the colour itself.
    // Together they tell how many points were drawn before the key, which the loop below repeats.
    ASSERT_TRUE(load_resume_data(program.state.progress.resume_data, count, color));
    double x = 1;
    double y = 1;
    for (int n = 1; n <= color * 1001 + count; ++n) {
        // x picks the row and y the column. The start point (1, 1) is drawn too: row 2.5 / 3 * 119
        // = 99 and column 1.5 / 1.6 * 159 = 149. The first 1000 points take the inside colour,
        // 255; after that the colour goes up by one every 1001 points.
        expected.pixels[int((x + 1.5) / 3 * 119) * 160 + int((y + 0.5) / 1.6 * 159)] =
            n < 1001 ? 255 : n / 1001;
        // exchange returns the old x, so both new values are worked out from the old point.
        y = 0.3 * std::exchange(x, 1 + y - 1.4 * (x * x));
    }
    EXPECT_GT(agreement(image, expected), 0.9999);
    EXPECT_EQ(image.colors(), (std::set{0, 1, 2, 255}));
}

TEST(orbits, an_interrupted_picture_and_its_point_file_go_on_as_if_never_stopped) {
    const scratch_directory scratch;
    for (const std::string options :
         {"type=lorenz", "type=kamtorus", "type=icons", "type=mandelcloud params=-9",
          "type=mandelcloud params=12 outside=summ"}) {
        test_program stopped(options + " orbitsave=yes", small_canvas);
        stopped.draw_until_key(4);
        ASSERT_EQ(stopped.status(), image_status::resumable) << options;
        // 4 and then 20 reach as far as 23 in one go, because the place of the stop counts in both
        // runs.
        const picture image = stopped.draw_until_key(20);
        // The points are read now, because the next program writes the file anew.
        const std::vector<vector3> points = saved_points();

        EXPECT_EQ(test_program(options + " orbitsave=yes", small_canvas).draw_until_key(23), image)
            << options;
        EXPECT_TRUE(saved_points() == points) << options;
    }
}

TEST(orbits, an_orbit_goes_on_from_a_saved_image) {
    const scratch_directory scratch;
    for (const std::string options :
         {"type=kamtorus", "type=kamtorus float=no", "type=mandelcloud params=-9"}) {
        const picture whole = draw(options + " orbitsave=yes", small_canvas);
        // Taken before the first program starts the file again. The second program has to extend
        // the points that the first one left.
        const std::string points = text_of("orbits.raw");

        test_program first(options + " orbitsave=yes", small_canvas);
        first.draw_until_key(5);
        ASSERT_EQ(first.status(), image_status::resumable) << options;
        ASSERT_TRUE(save_image(first.state, "part.gif"));
        test_program second("orbitsave=yes", small_canvas);
        load_image(second.state, "part.gif", [](extent) { return true; });
        // Without this, a picture drawn from the beginning would pass the comparison as well.
        ASSERT_EQ(second.status(), image_status::resumable) << options;

        // Fixed point leaves out one more point.
        EXPECT_GT(agreement(second.draw(), whole), 0.9999) << options;
        EXPECT_TRUE(text_of("orbits.raw") == points) << options;
    }
}

TEST(orbits, resume_data_is_not_trusted) {
    test_program program("type=lorenz", small_canvas);
    const picture fresh = program.draw_until_key(3);
    // Data of the wrong length is dropped and the picture starts from the beginning.
    program.state.progress.resume_data.resize(20);
    EXPECT_EQ(program.draw_until_key(3), fresh);

    // Pixels left from the drawing above could otherwise make the comparison hold by themselves.
    program.state.canvas.clear_image();
    // Holds a colour and other numbers far out of range next to the usual start point (1, 1, 1),
    // so the picture can be the same only if those numbers are brought back into range.
    program.state.progress.resume_data = save_resume_data(0, INT_MAX, -2'000'000'000, 5, 1., 1., 1., 0, 0.);
    const picture continued = program.draw_until_key(3);
    EXPECT_EQ(continued, fresh);
}

TEST(orbits, an_orbit_that_strays_or_has_no_view_ends_the_picture) {
    for (const char* options :
         {"type=henon params=3/2", "type=henon params=1e308/1e308", "type=henon params=30000/1 float=no",
          "type=lorenz params=1e300", "type=icons params=-2.34/2/.2/.1/0/1e300 corners=0/1e-3/0/1e-3",
          "type=dynamic params=1e300/1e300", "type=lorenz3d3 params=1e200", "type=lorenz3d params=9 float=no",
          "type=henon corners=0/1e-9/0/1e-9"}) {
        test_program program(options, small_canvas);
        // The key is there for an orbit that would not end: it would leave another status than
        // complete.
        program.draw_until_key(30);
        EXPECT_EQ(program.status(), image_status::complete) << options;
    }
}

TEST(orbits, a_point_file_that_cannot_be_written_is_reported_once) {
    const scratch_directory scratch;
    const picture whole = draw("type=kamtorus", small_canvas);
    for (const char* target : {"/dev/full", "no/such/place"}) {
        // The link from the round before has to go, or making the new one would fail. One target
        // opens but takes no data, the other cannot be opened.
        std::filesystem::remove("orbits.raw");
        std::filesystem::create_symlink(target, "orbits.raw");
        test_program program("type=kamtorus orbitsave=yes", small_canvas);
        // A lost point file must not cost the picture.
        EXPECT_EQ(program.draw(), whole);
        EXPECT_THAT(program.user.messages, ElementsAre("Cannot write to \"orbits.raw\"."));
    }
}

TEST(orbits, a_point_file_that_cannot_be_written_leaves_the_earlier_points) {
    const scratch_directory scratch;
    write_text("orbits.raw", "earlier\n");
    {
        // The disk stays full until the end of the block, so the file is looked at after that.
        const full_disk disk(100);
        test_program program("type=kamtorus orbitsave=yes", small_canvas);
        program.draw();
        EXPECT_THAT(program.user.messages, ElementsAre("Cannot write to \"orbits.raw\"."));
    }
    EXPECT_EQ(text_of("orbits.raw"), "earlier\n");

    // A continued picture gives up the points that it has added.
    test_program program("type=kamtorus orbitsave=yes", small_canvas);
    program.draw_until_key(3);
    // The first three key checks have replaced "earlier" with points, and these are what the
    // failed continuation must leave.
    const std::string points = text_of("orbits.raw");
    {
        // Leaves room for 100 bytes more than the points so far, so the failure comes after some
        // have been added.
        const full_disk disk(points.size() + 100);
        program.draw_until_key(30);
    }
    EXPECT_THAT(program.user.messages, ElementsAre("Cannot write to \"orbits.raw\"."));
    EXPECT_TRUE(text_of("orbits.raw") == points);
    // No temporary file may stay behind either.
    EXPECT_THAT(scratch.file_names(), ElementsAre("orbits.raw"));
}

TEST(orbits, a_forced_symmetry_mirrors_the_points) {
    const picture image = draw("type=kamtorus symmetry=yaxis", small_canvas);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(image(x, y), image(159 - x, y));
    EXPECT_GT(drawn_pixels(image), drawn_pixels(draw("type=kamtorus", small_canvas)));
}

TEST(orbit_grid, starts_an_orbit_of_its_own_colour_in_each_cell) {
    const scratch_directory scratch;
    // The steps are too short to leave a pixel, and the grid's last row lies below the image.
    const std::string still = "type=dynamic maxiter=3 params=4/1e-9 orbitsave=yes";
    const picture image = draw(still, small_canvas);
    // Four columns by five rows, with three points to an orbit. Only four of the rows are in the
    // image, hence the 16 pixels below.
    EXPECT_EQ(saved_points().size(), 4U * 5 * 3);
    EXPECT_EQ(drawn_pixels(image), 16);
    // Orbits start in the middle of their cells. Cell 5 is at column 3 * 159 / 8 = 59 and row 3 *
    // 119 / 8 = 44, in colour 7.
    for (int cell = 0; cell < 16; ++cell)
        EXPECT_EQ(image((cell % 4 * 2 + 1) * 159 / 8, (cell / 4 * 2 + 1) * 119 / 8), cell + 2);

    // With outside=summ a pixel counts its hits, here the three points of its orbit. A delay of 2
    // leaves out the first two.
    EXPECT_EQ(draw(still + " outside=summ", small_canvas).count(3), 16);
    EXPECT_EQ(draw(still + " outside=summ orbitdelay=2", small_canvas).count(1), 16);
    draw(still + " params=0/1e-9", small_canvas);
    // A grid size of 0 counts as 1: one column by two rows, with three points each.
    EXPECT_EQ(saved_points().size(), 2U * 3);
}

TEST(orbit_grid, the_cloud_leaves_out_the_start_point_unless_a_line_leads_from_it) {
    // From c = -1 the orbit alternates with 0; the other start point escapes at once.
    const std::string view = "type=mandelcloud maxiter=2 corners=-3/1/-1.5/1.5 params=";
    const picture dots = draw(view + "1", small_canvas);
    // The point 0 falls on column 3 / 4 * 159 = 119, and the start, -1, on column 79. A negative
    // parameter joins the points by lines, so the second drawing is 119 - 79 + 1 = 41 pixels wide.
    EXPECT_EQ(drawn_area(dots), (rectangle{119, 59, 1, 1}));
    EXPECT_EQ(drawn_area(draw(view + "-1", small_canvas)), (rectangle{79, 59, 41, 1}));
}

TEST(orbit_grid, a_key_stops_even_one_long_orbit_and_the_dynamic_system_cannot_go_on) {
    // The key has to be looked for within an orbit, since a single one takes two thousand million
    // steps here.
    test_program program("type=dynamic maxiter=2000000000 params=1/1e-9", small_canvas);
    program.draw_until_key(3);
    program.draw();
    EXPECT_THAT(program.user.messages, ElementsAre(StartsWith("This fractal type cannot be resumed.")));
}

} // namespace
} // namespace varquin
