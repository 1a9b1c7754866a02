#include "engine/log_colour_table.h"
#include "support/harness.h"

#include <complex>
#include <numbers>

namespace varquin {
namespace {

using complex = std::complex<double>;

// z' = z^2, whose inside is the unit disc.
const std::string disc = "type=julia params=0/0 passes=1 inside=200 ";

// The orbit z1, z2, ... of z0 = c, up to its escape or for 126 steps.
std::vector<complex> mandel_orbit(complex c, double bailout = 4) {
    std::vector<complex> orbit;
    for (complex z = c; orbit.size() < 126 && (orbit.empty() || norm(z) < bailout);)
        orbit.push_back(z = z * z + c);
    return orbit;
}

// Holds a colouring, on the fast path and in the standard loop, against a function of the orbit.
void expect_colors(const std::string& options,
                   const std::function<int(const std::vector<complex>&, bool)>& color, double bailout = 4) {
    for (const char* path : {"", "debug=90 "}) {
        test_program program(std::string("passes=1 periodicity=no ") + path + options, small_canvas);
        const picture image = program.draw();
        const picture expected = program.expected([&](double x, double y) {
            const std::vector<complex> orbit = mandel_orbit({x, y}, bailout);
            return color(orbit, norm(orbit.back()) >= bailout);
        });
        EXPECT_GT(agreement(image, expected), 0.995) << path << options;
    }
}

TEST(coloring, outside_methods_mix_the_escape_point_into_the_count) {
    const std::pair<const char*, double (*)(double, complex)> methods[] = {
        {"outside=real", [](double n, complex z) { return n + z.real() + 7; }},
        {"outside=imag", [](double n, complex z) { return n + z.imag() + 7; }},
        {"outside=mult", [](double n, complex z) { return n * z.real() / z.imag(); }},
        {"outside=summ", [](double n, complex z) { return n + z.real() + z.imag(); }},
        {"outside=5", [](double, complex) { return 5.0; }}};
    for (const auto& [options, method] : methods) {
        expect_colors(options, [method = method](const std::vector<complex>& orbit, bool escaped) {
            const double color = method(static_cast<double>(orbit.size()), orbit.back());
            return !escaped ? 1 : color < 0 || color >= 128 ? 0 : static_cast<int>(color);
        });
    }
}

TEST(coloring, decomposition_numbers_the_sectors_and_biomorph_marks_the_axes) {
    for (const int sectors : {4, 8, 64, 256}) {
        expect_colors("decomp=" + std::to_string(sectors), [&](const std::vector<complex>& orbit,
                                                               bool escaped) {
            const double turns = arg(orbit.back()) / (2 * std::numbers::pi);
            return !escaped ? 1
                            : static_cast<int>((turns < 0 ? turns + 1 : turns) * sectors) + (sectors < 256);
        });
    }
    EXPECT_EQ(draw(disc + "decomp=2", small_canvas).colors(), (std::set{1, 2, 200}));
    expect_colors(
        "biomorph=99",
        [](const std::vector<complex>& orbit, bool escaped) {
            const bool near_axis = std::abs(orbit.back().real()) < 10 || std::abs(orbit.back().imag()) < 10;
            return !escaped ? 1 : near_axis ? 99 : static_cast<int>(orbit.size());
        },
        100);
}

TEST(coloring, inside_methods_follow_the_orbit) {
    expect_colors("inside=epsiloncross", [](const std::vector<complex>& orbit, bool escaped) {
        for (const complex z : escaped ? std::span(orbit).first(orbit.size() - 1) : std::span(orbit)) {
            if (std::abs(z.real()) < 0.01 || std::abs(z.imag()) < 0.01)
                return std::abs(z.real()) < 0.01 ? 2 : 6;
        }
        return escaped ? static_cast<int>(orbit.size()) : 127;
    });

    // At c = -0.5 the orbit is -0.5, -0.25, -0.4375, ..., and it settles on (1 - √3) / 2.
    for (const auto& [options, color] : {std::pair("inside=bof60", 18),
                                         {"inside=bof61", 2},
                                         {"inside=zmag", 9},
                                         {"inside=zmag debug=90", 9},
                                         {"inside=maxiter", 127},
                                         {"inside=startrail", 1}}) {
        test_program program(std::string("passes=1 ") + options, {81, 61});
        program.draw();
        EXPECT_EQ(program.color_at(-0.5, 0), color) << options;
    }
}

TEST(coloring, cycles_give_their_period_or_show_as_colour_7) {
    test_program program("inside=period maxiter=1000 passes=1");
    program.draw();
    EXPECT_EQ(program.color_at(-0.1, 0), 1);
    EXPECT_EQ(program.color_at(-1, 0), 2);
    EXPECT_EQ(program.color_at(-0.122, 0.745), 3);

    for (const std::string path : {"", "debug=90", "float=no"}) {
        const picture image =
            draw("periodicity=show maxiter=1000 passes=1 inside=0 outside=5 " + path, small_canvas);
        EXPECT_GT(image.count(7), 5 * image.count(0)) << path;
    }
}

TEST(coloring, potential_falls_with_the_root_of_the_logarithm_of_the_radius) {
    for (const char* options : {"potential=255/200/1000", "potential=255/200/1000/16bit"}) {
        test_program program(disc + options);
        program.draw();
        for (const double radius : {1.1, 1.5, 1.9}) {
            const double height = 254 - 200 * std::sqrt(std::log(radius));
            EXPECT_NEAR(program.color_at(radius, 0), height, 1.5);
            if (program.state.settings.coloring.potential_16bit) {
                const point pixel = program.pixel_at(radius, 0);
                EXPECT_NEAR(program.state.canvas.get_value(pixel.x, pixel.y) / 256.0, height, 1);
            }
        }
        EXPECT_EQ(program.color_at(0, 0), 200);
    }
    EXPECT_GT(agreement(draw("type=julia4 potential=255/200/100 passes=1 float=no", small_canvas),
                        draw("type=julia4 potential=255/200/100 passes=1", small_canvas)),
              0.98);
}

TEST(coloring, inversion_turns_the_disc_inside_out_and_settles_its_automatic_values) {
    test_program program(disc + "invert=0.25/0/0 outside=5", small_canvas);
    const picture image = program.draw();
    EXPECT_GT(agreement(image, program.expected(
                                   [](double x, double y) { return std::hypot(x, y) < 0.25 ? 5 : 200; })),
              0.999);

    program.set("invert=-123456.789 corners=-1/3/-1.5/1.51");
    program.draw();
    const iteration_settings& iteration = program.state.settings.iteration;
    EXPECT_NEAR(iteration.invert_radius, 3.01 / 6, 1e-9);
    EXPECT_NEAR(iteration.invert_center_x, 1, 1e-9);
    EXPECT_EQ(iteration.invert_center_y, 0);
}

TEST(coloring, a_finite_attractor_bands_the_inside_by_the_steps_to_reach_it) {
    test_program program(disc + "finattract=yes outside=99", small_canvas);
    const picture image = program.draw();
    const picture expected = program.expected([](double x, double y) {
        int steps = 0;
        for (double radius = x * x + y * y; radius < 1 && radius * radius >= 1.0 / 32768; radius *= radius)
            ++steps;
        return std::hypot(x, y) >= 1 ? 99 : std::max(steps, 1);
    });
    EXPECT_GT(agreement(image, expected), 0.999);
}

TEST(coloring, the_distance_estimator_finds_the_filament_between_the_pixels) {
    const auto filament = [](const char* options) {
        test_program program(std::string("inside=200 passes=1 ") + options);
        const picture image = program.draw();
        bool unbroken = true;
        for (int col = program.pixel_at(-1.98, 0).x; col < program.pixel_at(-1.5, 0).x; ++col)
            unbroken &= image(col, 239) == 200;
        return unbroken;
    };
    EXPECT_TRUE(filament("distest=1/200"));
    EXPECT_FALSE(filament(""));
    EXPECT_GT(agreement(draw("distest=1 passes=1", small_canvas), draw("passes=1", small_canvas)), 0.95);
    EXPECT_GT(draw("distest=-250 passes=1", small_canvas).count(250), 100);
}

std::vector<int> colors_of_counts(const coloring_settings& coloring, int maxiter, std::vector<int> counts) {
    std::ranges::transform(counts, counts.begin(), log_colour_table(coloring, maxiter, 256));
    return counts;
}

TEST(coloring, logmap_compresses_the_counts_and_ranges_bands_them) {
    using testing::ElementsAre;
    const auto logmap = [](int value) {
        coloring_settings coloring;
        coloring.logmap = value;
        return coloring;
    };
    EXPECT_THAT(colors_of_counts(logmap(1), 1000, {0, 21, 100, 300, 500, 999}),
                ElementsAre(0, 21, 100, 211, 230, 255));
    // 255 ln 21 / ln 1000 is 112.4, and 254 √(500 / 900) is 189.3.
    EXPECT_THAT(colors_of_counts(logmap(-1), 1000, {1, 21}), ElementsAre(1, 113));
    EXPECT_THAT(colors_of_counts(logmap(-100), 1000, {100, 101, 600, 1000}), ElementsAre(1, 2, 190, 255));
    EXPECT_THAT(colors_of_counts(logmap(50), 40, {1, 39, 40}), ElementsAre(1, 1, 2));

    coloring_settings banded;
    banded.ranges = {-1, 2, 10, 30};
    EXPECT_THAT(colors_of_counts(banded, 127, {1, 2, 3, 4, 10, 11, 127}), ElementsAre(0, 1, 1, 0, 1, 2, 2));
    banded.ranges = {10, 20, -1, 2};
    EXPECT_THAT(colors_of_counts(banded, INT32_MAX, {10, 11, INT32_MAX}), ElementsAre(0, 1, 1));
}

TEST(coloring, automatic_logmap_starts_at_the_smallest_count_on_the_border) {
    const std::string view = "passes=1 maxiter=1000 corners=-0.7536/-0.7336/0.1239/0.1389 ";
    const int smallest = *draw(view + "inside=255 maxiter=250", small_canvas).colors().begin();

    test_program program(view + "logmap=-2", small_canvas);
    program.draw_until_key(2);
    EXPECT_EQ(program.status(), image_status::parameters_changed);
    EXPECT_EQ(program.draw(), draw(view + "logmap=" + std::to_string(-smallest), small_canvas));
    EXPECT_EQ(program.state.settings.coloring.logmap, -smallest);
}

} // namespace
} // namespace varquin
