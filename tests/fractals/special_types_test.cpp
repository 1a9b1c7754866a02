// Popcorn, the population types, the frothy basins, the julibrot and the starfield.
#include "explorer/load_image.h"
#include "explorer/save_image.h"
#include "explorer/starfield.h"
#include "fractals/type_table.h"
#include "support/harness.h"

#include <fmt/core.h>

#include <cmath>

namespace varquin {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

double share_of(const picture& image, int low, int high) {
    // Both bounds are included, so 1 to 255 counts whatever is not colour 0.
    const auto count =
        std::ranges::count_if(image.pixels, [&](int color) { return color >= low && color <= high; });
    return static_cast<double>(count) / static_cast<double>(image.pixels.size());
}

TEST(special_types, an_interrupted_image_continues_to_the_same_picture) {
    for (const std::string type : {"popcorn maxiter=20", "biflambda function=ident", "lyapunov passes=1",
                                   "frothybasin passes=1 maxiter=1000"}) {
        test_program program("type=" + type, {80, 60});
        int runs = 0;
        // Each pass draws until the key comes and the next one resumes from there. More than one
        // run proves that the image really was interrupted.
        for (; program.status() != image_status::complete; ++runs)
            program.draw_until_key(8);
        EXPECT_GT(runs, 1) << type;
        // With 4800 pixels, 0.9999 allows no difference at all, while 0.99 lets up to 47 pixels of
        // the frothy basin differ.
        EXPECT_GT(agreement(program.shown(), draw("type=" + type, {80, 60})), type[0] == 'f' ? 0.99 : 0.9999)
            << type;
    }
}

TEST(special_types, an_interrupted_image_continues_from_its_file) {
    const scratch_directory directory;
    for (const std::string type : {"biflambda function=ident corners=2.5/4/0/1 periodicity=no", "cellular"}) {
        test_program first("type=" + type, small_canvas);
        first.draw_until_key(3);
        ASSERT_TRUE(save_image(first.state, "half.gif"));

        test_program second("", small_canvas);
        // A separate program object finishes the picture, so whatever the continuation needs must
        // have passed through the file.
        load_image(second.state, "half.gif", [](extent) { return true; });
        ASSERT_EQ(second.status(), image_status::resumable) << type;
        EXPECT_EQ(second.draw(), draw("type=" + type, small_canvas)) << type;
    }
}

TEST(special_types, a_key_stops_an_endless_pixel) {
    for (const std::string type : {"lyapunov corners=2/3/2/3", "lyapunov corners=2/3/2/3 params=0/0.5/2e9",
                                   "biflambda periodicity=no", "biflambda params=2e9", "julibrot",
                                   "julibrot julibrot3d=2000000000", "cellular params=1/1010/21/1e15"}) {
        // With two billion iterations a single pixel takes far too long to finish, so the test
        // returns in reasonable time only if the key is polled inside the innermost loops. The
        // cases put the huge count in different places: the iterations, the second or third
        // parameter, the depth or the starting row.
        test_program program("maxiter=2000000000 type=" + type, {80, 60});
        program.draw_until_key(20);
        EXPECT_THAT(program.status(), testing::AnyOf(image_status::resumable, image_status::not_resumable))
            << type;
    }
}

TEST(popcorn, each_orbit_is_drawn_in_the_colour_of_its_row) {
    // One step of 0.05 moves a point by less than a pixel here.
    const picture image = draw("type=popcorn maxiter=2", {80, 60});
    // Row r is drawn in colour r + 1, so 60 rows use the colours 1 to 60. An orbit may stray by
    // one row.
    EXPECT_GT(share_of(image, 1, 60), 0.6);
    for (int row = 0; row < 60; ++row) {
        for (int col = 0; col < 80; ++col)
            ASSERT_TRUE(image(col, row) == 0 || std::abs(image(col, row) - 1 - row) <= 1);
    }
}

// The populations that the leftmost column shows, from the top down.
std::vector<double> populations_at(const std::string& type, double rate) {
    // The function comes first, so that one named in the type argument replaces it. The left edge
    // lies exactly at the rate, and 801 rows over the range from 2 down to -2 make one row 0.005
    // high: row 400 is population 0.
    const picture image =
        draw("function=ident type=" + type + " corners=" + std::to_string(rate) + "/5/-2/2", {80, 801});
    std::vector<double> populations;
    for (int row = 0; row <= 800; ++row) {
        if (image(0, row) != 0)
            populations.push_back(2 - row / 200.0);
    }
    return populations;
}

TEST(bifurcation, each_map_shows_its_fixed_point_or_cycle) {
    // The tolerance is slightly more than one row of 0.005.
    const auto near = [](double value) { return DoubleNear(value, 0.006); };
    for (const std::string checking : {" periodicity=no", ""}) {
        // The fixed point of r x (1 - x) is 1 - 1 / r, about 0.643 here. At 3.2 it has split into
        // a cycle of two, listed with the larger value first because rows run downwards, and at
        // 3.5 into four.
        EXPECT_THAT(populations_at("biflambda" + checking, 2.8), ElementsAre(near(1 - 1 / 2.8)));
        EXPECT_THAT(populations_at("biflambda" + checking, 3.2), ElementsAre(near(0.799), near(0.513)));
        EXPECT_EQ(populations_at("biflambda" + checking, 3.5).size(), 4U);
    }
    // Above a rate of 4 the orbit escapes, so the column stays blank.
    EXPECT_THAT(populations_at("biflambda", 4.5), ElementsAre());
    EXPECT_THAT(populations_at("bifurcation", 1.5), ElementsAre(near(1)));
    // The map r x² - 1 has the fixed points 1 ± √3 at 0.5. Only the lower one attracts, as its
    // derivative 2 r x is about -0.73.
    EXPECT_THAT(populations_at("bifstewart", 0.5), ElementsAre(near(1 - std::sqrt(3))));
    EXPECT_THAT(populations_at("bif=sinpi function=sin", 0.5), ElementsAre(near(0.5)));
    EXPECT_THAT(populations_at("bif+sinpi function=sin", 0.3), ElementsAre(near(1)));
    // With the exponent 2, x = 4 x / (1 + x)² leads to (1 + x)² = 4, hence 1.
    EXPECT_THAT(populations_at("bifmay params=300/0.9/2", 4), ElementsAre(near(1)));
}

TEST(bifurcation, a_type_named_alone_iterates_its_own_function) {
    for (const std::string type : {"bifurcation", "*biflambda", "bifstewart"}) {
        const picture image = draw("type=" + type, small_canvas);
        // Without this check, two blank pictures would pass the comparison that follows.
        EXPECT_GT(share_of(image, 1, 255), 0.001) << type;
        EXPECT_EQ(image, draw("type=" + type + " function=ident", small_canvas)) << type;
    }
    // A function that was given before the type stays.
    EXPECT_EQ(draw("function=cosh type=bifurcation", small_canvas),
              draw("type=bifurcation function=cosh", small_canvas));
}

TEST(bifurcation, a_cycle_found_at_half_time_spares_the_rest_of_the_filter) {
    // Rates from 2 to 2.9 have a single attracting population, so each column settles quickly and
    // the check has a cycle to find.
    test_program checked("type=biflambda function=ident corners=2/2.9/0/1", small_canvas);
    test_program unchecked("type=biflambda function=ident corners=2/2.9/0/1 periodicity=no", small_canvas);
    EXPECT_THAT(checked.draw().colors(), ElementsAre(0, 1));
    EXPECT_THAT(unchecked.draw().colors(), ElementsAre(0, 127));

    // A long filter makes the polls a measure of the work done. Stopping at half time should save
    // about half of them.
    checked.set("params=100000");
    unchecked.set("params=100000");
    checked.draw();
    unchecked.draw();
    EXPECT_NEAR(static_cast<double>(checked.user.polls) / unchecked.user.polls, 0.5, 0.1);
}

TEST(lyapunov, the_colour_follows_the_exponent_from_any_seed) {
    // From 0 or 1 the map would stay at 0 for good, yet these seeds have to give the same colours
    // as 0.4.
    for (const std::string seed : {"0.4", "1", "0"}) {
        test_program program("type=lyapunov corners=2/4/2/4 passes=1 inside=7 params=0/" + seed, {81, 81});
        program.draw();
        // The colour is 1 + 255 (1 - e^λ). A derivative of -1/2 gives e^λ = 1/2, thus 128.
        EXPECT_NEAR(program.color_at(2.5, 2.5), 128, 1) << "the derivative at the fixed point is -1/2";
        // Over the cycle of two the derivatives multiply to 4 + 2 r - r² = 0.16, or 0.4 a step,
        // which gives 0.6 * 255 + 1 = 154.
        EXPECT_NEAR(program.color_at(3.2, 3.2), 154, 1);
        // A chaotic orbit has a positive exponent and takes the inside colour.
        EXPECT_EQ(program.color_at(3.9, 3.9), 7);
    }
    test_program linear("type=lyapunov corners=2/4/2/4 passes=1 logmap=yes", {81, 81});
    linear.draw();
    // With logmap the colour is proportional to the exponent itself: -λ is log 2 here, so about
    // 177.
    EXPECT_NEAR(linear.color_at(2.5, 2.5), 255 * std::log(2), 1);
}

TEST(lyapunov, the_order_spells_the_sequence_and_old_releases_exchange_the_rates) {
    const std::string options = "type=lyapunov corners=2/4/2/4 inside=1 params=6/0.5/50 ";
    test_program program(options + "passes=1", {80, 80});
    const picture image = program.draw();
    // An independent calculation of the expected colour. It runs 250 steps to settle and then sums
    // the logarithms of 315 steps, both whole multiples of the sequence length 5.
    const auto color_of = [](double a, double b) {
        double population = 0.5;
        double sum = 0;
        for (int step = -50 * 5; step < 63 * 5; ++step) {
            // Adding 250 keeps the remainder from being negative without moving the phase, since
            // 250 is a multiple of 5. The rates come in the order b, b, b, a, a.
            const double rate = (step + 250) % 5 < 3 ? b : a;
            population = rate * population * (1 - population);
            // The derivative of the map is r - 2 r x. Steps before 0 only let the orbit settle.
            sum += step < 0 ? 0 : std::log(std::abs(rate - 2 * rate * population));
        }
        return sum > 0 ? 1 : static_cast<int>((1 - std::exp(sum / 315)) * 255) + 1;
    };
    EXPECT_GT(agreement(image, program.expected(color_of)), 0.98);

    test_program old(options + "passes=1", {80, 80});
    // For this release the horizontal axis supplies the second rate, so the expected picture is
    // calculated with its arguments swapped.
    old.state.settings.options.release = 1731;
    EXPECT_GT(agreement(old.draw(), old.expected([&](double x, double y) { return color_of(y, x); })), 0.98);
    old.set("passes=g");
    old.state.settings.options.release = 1730;
    // Colour 0 cannot come from color_of, whose results start at 1, so these pixels show that
    // release 1730 is coloured differently. The requested pass mode is also replaced by a single
    // pass.
    EXPECT_GT(old.draw().count(0), 100);
    EXPECT_EQ(old.state.image.calc_mode, scan_mode::one_pass);
}

TEST(frothy_basin, the_attractors_share_the_set_equally_in_both_arithmetics) {
    for (const std::string arithmetic : {"float=yes", "float=no"}) {
        for (const int attractors : {3, 6}) {
            test_program program("type=frothybasin passes=1 params=" + std::to_string(attractors) + " " +
                                     arithmetic,
                                 {320, 240});
            const picture image = program.draw();
            // Confirms that the requested arithmetic was really used; otherwise both rounds could
            // test the same code.
            EXPECT_EQ(program.state.image.integer_math, arithmetic == "float=no");
            // Each attractor has its own band of shades. Six attractors get 42 each, so band 1
            // runs from 43 to 84 and 253 to 255 stay unused.
            const int shades = 255 / attractors;
            for (int band = 0; band < attractors; ++band)
                EXPECT_NEAR(share_of(image, band * shades + 1, (band + 1) * shades), 0.138 / attractors,
                            0.004);
        }
    }
}

TEST(frothy_basin, its_map_and_shades_fit_the_display_and_give_way_to_the_users_colours) {
    test_program program("type=frothybasin params=6", small_canvas);
    // Six attractors share the colours above 0 equally: 15 / 6 leaves 2 shades each, up to 12, and
    // 7 / 6 leaves one, up to 6.
    for (const auto& [num_colors, highest] : {std::pair{16, 12}, {8, 6}}) {
        adopt_colors(program.state, num_colors);
        EXPECT_EQ(*program.draw().colors().rbegin(), highest);
        EXPECT_EQ(program.state.colors.last_map_name, "froth616.map");
        EXPECT_EQ(program.state.colors.palette_changed, palette_origin::unchanged);
    }
    adopt_colors(program.state, 256);
    // A palette marked as the user's own must survive the drawing, so the default colours are
    // still there instead of the froth map.
    program.state.colors.palette_changed = palette_origin::color_list;
    program.draw();
    EXPECT_EQ(program.state.colors.palette, default_palette());
}

TEST(julibrot, a_stack_of_one_julia_set_seen_from_afar_is_that_set) {
    for (const fractal_type_row* orbit : list_orbit_types()) {
        const std::string name(orbit->name);
        // By themselves, these types start or end their orbits differently.
        if (name.starts_with("quat") || name.starts_with("hyper") || name == "julia" || name == "lambdafn")
            continue;
        // The set must reach the middle rows, or the drawing ends there.
        const double real = name == "manowarj" ? -0.2 : -0.7;
        const std::string common =
            fmt::format(" maxiter=8 bailout=4 params={}/0.3/3/0 corners=-2/2/-1.5/1.5", real);
        const picture solid =
            draw(fmt::format("type=julibrot julibrot3d=1/0/0/3/4/24 julibrotfromto=0/{}/0/0.3 orbitname={}",
                             real, name) +
                     common,
                 small_canvas);
        // The later maxiter=9 overrides the 8 in the common options, so the flat picture gets one
        // iteration more than the solid.
        picture flat =
            draw("passes=1 inside=0 symmetry=none type=" + name + common + " maxiter=9", small_canvas);
        // Turns the flat picture into a mask: 1 where the orbit stayed inside, 0 elsewhere. The
        // solid is one layer deep and shows the set in colour 1 as well.
        for (std::uint8_t& color : flat.pixels)
            color = color == 0;
        EXPECT_GT(agreement(solid, flat), 0.95) << name;
        // Agreement alone could be high if the set were small and missing from one picture, so its
        // area is compared too.
        EXPECT_NEAR(solid.count(1), flat.count(1), 0.1 * flat.count(1) + 20) << name;
    }
}

TEST(julibrot, the_default_solid_is_shaded_by_depth_and_fills_an_odd_middle_row) {
    // An odd height leaves one middle row, number 60, which has no partner in the other half and
    // must be shaded like its neighbours.
    test_program program("type=julibrot", {160, 121});
    const picture image = program.draw();
    EXPECT_NEAR(share_of(image, 1, 255), 38550.0 / (640 * 480), 0.012);
    for (const int row : {59, 60, 61})
        EXPECT_NEAR(image(80, row), 22, 2);
    EXPECT_EQ(program.state.colors.palette[1], (rgb{255, 255, 255}));

    program.set("orbitname=julia4");
    const picture floating = program.draw();
    program.set("float=no");
    EXPECT_GT(agreement(program.draw(), floating), 0.97);
    // Makes sure that the comparison was between two arithmetics and not two floating-point
    // drawings.
    EXPECT_TRUE(program.state.image.integer_math);
}

TEST(julibrot, red_blue_interleaves_the_views_of_the_two_eyes) {
    const auto view = [](const std::string& mode) {
        return draw("type=julibrot maxiter=30 3dmode=" + mode, {80, 60});
    };
    const picture both = view("red-blue");
    // The order matters: index 0 is the right eye and 1 the left, as the variable left below
    // selects them.
    const picture eyes[] = {view("righteye"), view("lefteye")};
    EXPECT_NE(eyes[0], eyes[1]);
    for (int row = 20; row < 40; ++row) {
        for (int col = 0; col < 80; ++col) {
            // The eyes alternate like the squares of a chessboard. A depth of 22 becomes 255 - 11
            // = 244 for the right eye and 127 - 11 = 116 for the left, while 0 stays background.
            const int left = (col + row) % 2;
            const int depth = eyes[left](col, row);
            ASSERT_NEAR(both(col, row), depth == 0 ? 0 : (left ? 127 : 255) - depth / 2, 1);
        }
    }
}

TEST(julibrot, impossible_settings_are_refused) {
    for (const std::string options : {"julibrot3d=0", "julibrot3d=0 orbitname=julia4 float=no",
                                      "julibrot3d=128/8/8/0", "julibrot3d=128/8/8/7/10/0", ""}) {
        test_program program("type=julibrot " + options, small_canvas);
        if (options.empty())
            program.state.settings.julibrot.julibrot_orbit_type = fractal_id{999};
        EXPECT_THAT(program.draw().colors(), ElementsAre(0));
        EXPECT_EQ(program.user.messages.size(), 1U) << options;
        EXPECT_EQ(program.status(), image_status::parameters_changed);
    }
}

TEST(starfield, stars_crowd_where_the_colour_is_high_or_inside) {
    test_program program("inside=1", {200, 150});
    // Paints three bands of 50 rows, each 10000 pixels: colour 0, the high colour 230, and 1,
    // which is the inside colour here.
    for (int row = 0; row < 150; ++row)
        program.state.canvas.fill_line(row, 0, 199, row < 50 ? 0 : row < 100 ? 230 : 1);
    starfield_params params{30, 500, 5};
    make_starfield(program.state, params);
    EXPECT_EQ(params, starfield_params{});

    const picture sky = program.shown();
    const auto stars_in = [&](int band) {
        // The end is formed by adding 1 to the address of the last element, because indexing pixel
        // 30000 for the last band would be out of range.
        return 10000 - std::count(&sky.pixels[band * 10000], &sky.pixels[band * 10000 + 9999] + 1, 0);
    };
    // Counts are random, so each band has a tolerance around its expected density: one star in 31
    // pixels, one in 5 and one in 2.
    EXPECT_NEAR(stars_in(0), 10000 / 31, 100);
    EXPECT_NEAR(stars_in(1), 10000 / 5, 250);
    EXPECT_NEAR(stars_in(2), 10000 / 2, 300);
    EXPECT_GT(share_of(sky, 128, 255), 10 * share_of(sky, 1, 127)) << "most stars are dim";
    EXPECT_EQ(program.state.colors.last_map_name, "altern.map");
}

} // namespace
} // namespace varquin
