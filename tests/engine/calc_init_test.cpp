#include "support/harness.h"

#include <complex>

namespace varquin {
namespace {

TEST(arithmetic, fixed_point_is_used_where_it_has_routines_and_enough_bits) {
    struct choice {
        const char* options;
        fractal_id row;
        double bailout;
    };
    for (const auto& [options, row, bailout] :
         {choice{"", fractal_id::mandel, 4},
          {"float=yes", fractal_id::mandel_float, 4},
          {"biomorph=3", fractal_id::mandel_float, 100},
          {"inside=zmag", fractal_id::mandel_float, 4},
          {"center-mag=-0.743643887/0.131825904/1e7", fractal_id::mandel_float, 4},
          {"type=*julia4 bailout=500", fractal_id::julia4, 127},
          {"type=julia4 distest=1", fractal_id::julia4_float, 4},
          {"type=*lambda bailout=500", fractal_id::lambda_float, 500}}) {
        test_program program(std::string("float=no maxiter=20 ") + options, small_canvas);
        program.draw();
        EXPECT_EQ(program.state.settings.iteration.fractal_type, row) << options;
        EXPECT_EQ(program.state.image.bailout_limit, bailout) << options;
    }
}

TEST(arithmetic, fixed_point_draws_the_picture_of_floating_point) {
    for (const std::string options :
         {"type=mandel", "type=julia", "type=mandel4", "type=julia4 decomp=16", "type=quorbjulia",
          "type=quorbmandel params=0/0/4", "type=barnsleym3", "type=barnsleyj3 invert=0.5"})
        EXPECT_GT(agreement(draw("passes=1 maxiter=20 float=no " + options, small_canvas),
                            draw("passes=1 maxiter=20 " + options, small_canvas)),
                  0.985)
            << options;
}

TEST(view, is_kept_within_what_the_arithmetic_can_hold) {
    const auto drawn_view = [](const std::string& options) {
        test_program program(options, small_canvas);
        program.draw();
        EXPECT_EQ(program.status(), image_status::complete) << options;
        return program.state.settings.view;
    };
    EXPECT_NEAR(drawn_view("float=no corners=-5/5/-3.75/3.75").corner_xmax, 3.99, 1e-5);
    EXPECT_NEAR(drawn_view("corners=1000/1004/0/3").corner_xmin, 27.99, 1e-9);

    const view_corners widened = drawn_view("corners=1/1/1/1");
    EXPECT_GT(widened.corner_xmax, widened.corner_xmin);
    EXPECT_LT(widened.corner_xmax - widened.corner_xmin, 1e-11);
    for (const char* hostile :
         {"corners=1/1.00000000000001/-30/30", "corners=-1e308/1e308/0/0", "biomorph=-5 passes=t",
          "periodicity=40 debug=90", "potential=-9/1e300/9", "type=circle inside=startrail"})
        drawn_view(hostile);
}

TEST(view, a_skewed_view_follows_its_three_corners) {
    test_program program("corners=-1/1/-1/1/0.5/-1.5 passes=1 inside=0", small_canvas);
    const picture expected = program.expected([](double x, double y) {
        std::complex<double> z(x, y);
        for (int count = 1; count < 127; ++count) {
            if (norm(z = z * z + std::complex(x, y)) > 4)
                return count;
        }
        return 0;
    });
    EXPECT_GT(agreement(program.draw(), expected), 0.999);
}

TEST(view, a_second_calculation_uses_exactly_the_same_points) {
    for (const char* options : {"", "float=no", "corners=-2.5/1.5/-0.5/1.5", "corners=-1/1/-1/1/0.5/-1.5",
                                "corners=-0.7536/-0.7336/0.1239/0.1389"}) {
        test_program program(std::string("maxiter=2 ") + options);
        program.draw();
        const coordinate_tables first = program.state.image.grid;
        program.draw();
        EXPECT_TRUE(program.state.image.grid.by_column == first.by_column) << options;
        EXPECT_TRUE(program.state.image.grid.by_row == first.by_row) << options;
    }
}

} // namespace
} // namespace varquin
