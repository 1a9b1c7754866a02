#include "orbit_points.h"

#include <complex>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

double distance(vector3 a, vector3 b) {
    return std::sqrt(dot_product(a - b, a - b));
}

std::vector<vector3> points_of(const std::string& options) {
    draw(options + " orbitsave=yes", small_canvas);
    return saved_points();
}

vector3 lorenz_velocity(vector3 p, double a, double b, double c) {
    return {a * (p.y - p.x), b * p.x - p.y - p.x * p.z, p.x * p.y - c * p.z};
}

// The plain flow of w = (x + iy)^(lobes / 2).
vector3 lobed_velocity(vector3 p, int lobes, double a, double b, double c) {
    const std::complex<double> u(p.x, p.y);
    const std::complex<double> w = pow(u, lobes / 2.0);
    const vector3 v = lorenz_velocity({w.real(), w.imag(), p.z}, a, b, c);
    const std::complex<double> change = 2.0 / lobes * u * std::complex(v.x, v.y) / w;
    return {change.real(), change.imag(), v.z};
}

TEST(orbit_3d, the_points_follow_the_flows) {
    const auto lorenz = [](vector3 p) { return p + lorenz_velocity(p, 5, 15, 1) * 0.02; };
    const auto rossler = [](vector3 p) {
        return p + vector3{-p.y - p.z, p.x + 0.2 * p.y, 0.2 + p.z * (p.x - 5.7)} * 0.04;
    };
    const auto lobed = [](int lobes, double a, double b, double c) {
        return [=](vector3 p) { return p + lobed_velocity(p, lobes, a, b, c) * 0.02; };
    };
    const std::tuple<std::string, double, std::function<vector3(vector3)>> cases[] = {
        {"type=lorenz3d", 3e-4, lorenz},
        {"type=lorenz3d float=no", 3e-3, lorenz},
        {"type=lorenz3d1", 2e-3, lobed(1, 5, 15, 1)},
        {"type=lorenz3d3", 3e-4, lobed(3, 10, 28, 2.66)},
        {"type=lorenz3d4", 3e-4, lobed(4, 10, 28, 2.66)},
        {"type=rossler3d", 3e-4, rossler},
        {"type=rossler3d float=no", 3e-3, rossler},
        {"type=pickover", 3e-4, [](vector3 p) {
             return vector3{std::sin(2.24 * p.y) - p.z * std::cos(0.43 * p.x),
                            p.z * std::sin(-0.65 * p.x) - std::cos(2.43 * p.y), std::sin(p.x)};
         }}};
    const scratch_directory scratch;
    for (const auto& [options, tolerance, next] : cases) {
        const std::vector<vector3> p = points_of(options);
        ASSERT_EQ(p.size(), 127U * 40) << options;
        EXPECT_LT(distance(p[0], next({1, 1, 1})), tolerance) << options;
        for (std::size_t i = 1; i < p.size(); ++i)
            ASSERT_LT(distance(p[i], next(p[i - 1])), tolerance) << options << ", point " << i;
    }
    EXPECT_EQ(points_of("type=kamtorus3d params=1.3/.05/.1/150 maxiter=20").size(), 800U);
}

TEST(orbit_3d, the_first_points_centre_the_view_and_are_not_drawn) {
    EXPECT_EQ(drawn_pixels(draw("type=icons3d maxiter=50")), 0);
    EXPECT_GT(drawn_pixels(draw("type=icons3d maxiter=51")), 30);

    // With so short a step, some rotated coordinates only fall during the first points.
    const scratch_directory scratch;
    const picture image = draw("type=lorenz3d params=.002/5/15/1 rotation=0/0/180 maxiter=3 orbitsave=yes");
    const std::vector<vector3> p = saved_points();
    const point last{static_cast<int>((30 - p[119].x + (p[0].x + p[99].x) / 2) / 60 * 639),
                     static_cast<int>((30 + p[119].y - (p[0].y + p[99].y) / 2) / 60 * 479)};
    EXPECT_EQ(image(last.x, last.y), 2);
}

TEST(orbit_3d, both_arithmetics_see_the_same_view) {
    // This orbit settles on a loop, so rounding does not change its shape.
    const std::string loop = "type=rossler3d params=.04/.2/.2/2.5 corners=-8/8/-6/6 ";
    std::vector<rectangle> seen;
    for (const std::string view : {"", "rotation=0/0/0", "perspective=150", "perspective=-50",
                                   "perspective=99", "xyshift=10/-5", "xyadjust=10/5"}) {
        const rectangle exact = drawn_area(draw(loop + view));
        const rectangle rounded = drawn_area(draw(loop + view + " float=no"));
        for (const auto side : {&rectangle::x, &rectangle::y, &rectangle::width, &rectangle::height})
            EXPECT_NEAR(exact.*side, rounded.*side, 3) << view;
        EXPECT_THAT(seen, testing::Not(testing::Contains(exact))) << view;
        seen.push_back(exact);
    }
    EXPECT_EQ(seen.back(), (rectangle{seen[0].x + 64, seen[0].y - 24, seen[0].width, seen[0].height}));
}

TEST(orbit_3d, each_eye_of_a_red_blue_picture_sees_its_picture_of_the_photo_pair) {
    const std::string orbit = "type=lorenz3d perspective=150 interocular=3 converge=2 crop=0/0/0/0 ";
    const picture both = draw(orbit + "stereo=2", small_canvas);

    test_program pair(orbit + "stereo=3", small_canvas);
    picture left;
    pair.user.on_poll = [&] { left = pair.user.messages.empty() ? pair.shown() : left; };
    const picture right = pair.draw();
    EXPECT_THAT(pair.user.messages,
                ElementsAre("First (Left Eye) image is complete", "Second image (right eye) is ready"));
    EXPECT_GT(drawn_pixels(left), 500);
    EXPECT_NE(drawn_area(left), drawn_area(right));
    for (std::size_t i = 0; i < both.pixels.size(); ++i) {
        ASSERT_EQ(both.pixels[i] >> 4 != 0, right.pixels[i] != 0);
        ASSERT_TRUE((both.pixels[i] & 15) != 0 || left.pixels[i] == 0);
    }
}

TEST(orbit_3d, a_key_ends_a_photo_pair_for_good) {
    test_program program("type=icons3d stereo=3 maxiter=2000000000", small_canvas);
    program.draw_until_key(20);
    program.draw();
    EXPECT_THAT(program.user.messages, ElementsAre(StartsWith("This fractal type cannot be resumed.")));
}

} // namespace
} // namespace varquin
