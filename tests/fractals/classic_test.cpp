/*
 * Draws the classic escape-time types and compares them with short loops over std::complex. A
 * type_case joins the options of a type to its step, and the main test runs that step for every
 * pixel from the given start until the orbit ends. Further tests compare ways of drawing one type
 * with each other: floating or fixed point, one pass or two, interrupted or not. The last one
 * checks the links within the type table.
 */
#include "fractals/type_table.h"
#include "support/harness.h"

#include <complex>

namespace varquin {
namespace {

using complex = std::complex<double>;

// `extra` is a second value that the orbit carries along, and starts at the pixel.
using formula = complex (*)(complex z, complex c, complex& extra);

// Without a julia_constant the pixel is the constant, and without a start the orbit begins at the
// pixel. The bailout is compared with the squared size, so 4 means a radius of 2.
struct type_case {
    std::string options;
    formula step;
    std::optional<complex> julia_constant = {};
    std::optional<complex> start = {};
    double bailout = 4;
};

// Must equal the 0.6/1.1 in the options. Types listed with this constant but without parameters
// rely on their defaults being the same.
const complex a(0.6, 1.1);

complex barnsley1(complex z, complex c, complex&) {
    return (z.real() >= 0 ? z - 1.0 : z + 1.0) * c;
}

complex barnsley2(complex z, complex c, complex&) {
    return ((z * c).imag() >= 0 ? z - 1.0 : z + 1.0) * c;
}

// At a real part of 0 the extra term is 0, so it doesn't matter which side includes zero.
complex barnsley3(complex z, complex c, complex&) {
    return z * z - 1.0 + (z.real() > 0 ? 0 : c * z.real());
}

complex logistic(complex z, complex c, complex&) {
    return c * z * (1.0 - z);
}

// The exchange hands out the value from one step earlier and stores the current z for the next
// step.
complex manowar(complex z, complex c, complex& before) {
    return z * z + std::exchange(before, z) + c;
}

// Once the square has left the circle it is returned as it is, and the caller ends the orbit at
// this step. Going on to the fourth power and adding c could bring the value back inside.
complex fourth_power(complex z, complex c, complex&) {
    return norm(z * z) >= 4 ? z * z : pow(z, 4) + c;
}

complex z_to_the_z(complex z, complex c, complex&) {
    return z * z + pow(z, z) + c;
}

complex magnet1(complex z, complex c, complex&) {
    return pow((z * z + c - 1.0) / (2.0 * z + c - 2.0), 2);
}

complex magnet2(complex z, complex c, complex&) {
    const complex both = (c - 1.0) * (c - 2.0);
    return pow((z * z * z + 3.0 * (c - 1.0) * z + both) / (3.0 * z * z + 3.0 * (c - 2.0) * z + both + 1.0),
               2);
}

TEST(classic_types, each_draws_its_formula) {
    const type_case cases[] = {
        {"mandel initorbit=0.1/0.2",
         [](complex z, complex c, complex&) { return z * z + c; },
         {},
         complex(0.1, 0.2)},
        {"test", [](complex z, complex c, complex&) { return z * z + c; }, {}, 0},
        {"mandel4", fourth_power},
        {"julia4", fourth_power, complex(0.6, 0.55)},
        {"manzpower params=0/0/3", [](complex z, complex c, complex&) { return z * z * z + c; }},
        {"julzpower params=0.6/1.1/2.5/0.5",
         [](complex z, complex c, complex&) { return pow(z, complex(2.5, 0.5)) + c; }, a},
        {"manzzpwr", z_to_the_z},
        {"julzzpwr", z_to_the_z, complex(-0.3, 0.3)},
        {"quorbmandel params=0/0/3", [](complex z, complex c, complex&) { return c * c * z * z + c; }},
        {"quorbjulia params=0.6/1.1/3", [](complex z, complex c, complex&) { return c * c * c * z * z + c; },
         a},
        {"cmplxquorbmand params=0/0/2/1",
         [](complex z, complex c, complex&) { return pow(c, complex(1, 1)) * z * z + c; }},
        {"cmplxquorbjul params=0.6/1.1/2/1",
         [](complex z, complex c, complex&) { return pow(c, complex(1, 1)) * z * z + c; }, a},
        {"quorbmandelpwr", [](complex z, complex c, complex&) { return pow(c, c - 1.0) * sin(z) + c; }},
        {"vel's_error",
         [](complex z, complex c, complex&) {
             // Not a complex product: the finished real part is reused for the imaginary part,
             // where the real part of sin(z) would stand, and the second term is subtracted.
             const complex k = pow(c, c - 1.0);
             const double real = (k * sin(z)).real();
             return complex(real, k.imag() * real - sin(z).imag() * k.real()) + c;
         }},
        {"tetrate", [](complex z, complex c, complex&) { return pow(c, z); }},
        {"lambda", logistic, complex(0.85, 0.6)},
        {"mandellambda", logistic, {}, 0.5},
        {"manowar", manowar},
        {"manowarj", manowar, 0},
        {"spider",
         [](complex z, complex, complex& c) {
             // The constant itself changes. It is halved and takes up the new z, so z has to be
             // calculated first.
             z = z * z + c;
             c = c / 2.0 + z;
             return z;
         }},
        {"sierpinski",
         [](complex z, complex, complex&) {
             // Doubles z, then takes off i if the imaginary part was above 0.5, or else 1 if the
             // real part was. From 0.75 + 0.25i it goes to 0.5 + 0.5i.
             return 2.0 * z - (z.imag() > 0.5 ? complex(0, 1) : z.real() > 0.5 ? 1.0 : 0.0);
         },
         {},
         {},
         127},
        {"barnsleym1", barnsley1},
        {"barnsleyj1", barnsley1, a},
        {"barnsleym2", barnsley2},
        {"barnsleyj2", barnsley2, a},
        {"barnsleym3", barnsley3},
        {"barnsleyj3", barnsley3, complex(0.1, 0.36)},
        {"magnet1m", magnet1, {}, 0, 100},
        {"magnet1j params=0.6/1.1", magnet1, a, {}, 100},
        {"magnet2m", magnet2, {}, 0, 100},
        {"magnet2j params=3/1", magnet2, complex(3, 1), {}, 100},
    };
    for (const type_case& type : cases) {
        // With guessing, symmetry and the periodicity check off, a pixel depends on nothing but
        // its own orbit.
        test_program program("passes=1 periodicity=no symmetry=none inside=0 maxiter=40 type=" + type.options,
                             {100, 76});
        const picture image = program.draw();
        const picture expected = program.expected([&](double x, double y) {
            const complex pixel(x, y);
            complex z = type.start.value_or(pixel);
            complex extra = pixel;
            // With maxiter=40 the counts run from 1 to 39; an orbit that gets through them all is
            // inside and takes colour 0.
            for (int count = 1; count < 40; ++count) {
                z = type.step(z, type.julia_constant.value_or(pixel), extra);
                // The magnet types also end when they settle at 1, which is within the bailout and
                // would otherwise count as inside.
                if (norm(z) >= type.bailout ||
                    (type.options.starts_with("magnet") && norm(z - 1.0) < 1.0 / 32768))
                    return count;
            }
            return 0;
        });
        EXPECT_GT(agreement(image, expected), 0.995) << type.options;
        // Two blank pictures would agree as well, so some variety is required.
        EXPECT_GT(image.colors().size(), 3U) << type.options;
    }
}

TEST(classic_types, a_fixed_point_row_starts_its_orbits_where_its_twin_does) {
    // The colourings that follow the whole orbit make a wrong start plain to see.
    for (const std::string type : {"barnsleym3", "mandel4", "quorbmandel"}) {
        for (const std::string inside : {"bof60", "bof61"}) {
            const std::string options =
                "passes=1 periodicity=no maxiter=60 type=" + type + " inside=" + inside;
            EXPECT_GT(agreement(draw(options + " float=yes", small_canvas),
                                draw(options + " float=no", small_canvas)),
                      0.97)
                << options;
        }
    }
}

TEST(classic_types, circle_and_unity_end_their_orbits_in_their_own_way) {
    test_program circle("type=circle passes=1 maxiter=300 params=1234", small_canvas);
    // The colour comes straight from the distance: x = 0.5, y = 0 gives 1234 * 0.25 = 308.5, cut
    // to 308, and 308 % 256 = 52. A result of 0 is raised to 1.
    EXPECT_GT(agreement(circle.draw(), circle.expected([](double x, double y) {
                  return std::max(static_cast<int>(1234 * (x * x + y * y)) % 256, 1);
              })),
              0.995);

    test_program unity("type=unity passes=1 inside=0", small_canvas);
    EXPECT_GT(agreement(unity.draw(), unity.expected([](double x, double y) {
                  for (int count = 1; count < 127; ++count) {
                      const double t = 2 - (x * x + y * y);
                      // Ends when t is negative or within 4 / 159 of 1, which is one column of the
                      // default view on this canvas.
                      if (t < 0 || std::abs(t - 1) < 4.0 / 159)
                          return count;
                      // The order matters, as x is made from the new y. From (0.5, 0), t is 1.75,
                      // y becomes 0.875 and x 1.53125.
                      y = t * x;
                      x = t * y;
                  }
                  return 0;
              })),
              0.995);
}

TEST(classic_types, the_test_type_resumes_in_either_pass_and_stays_inside_an_odd_view) {
    const std::string options = "type=test inside=-1 viewwindows=1/1/yes/121/91 passes=";
    test_program program(options + "2", small_canvas);
    // Stops and resumes over and over until the picture is finished; it must then equal one drawn
    // in a single go with the other pass setting.
    while (program.status() != image_status::complete)
        program.draw_until_key(10);
    EXPECT_EQ(program.shown(), draw(options + "1", small_canvas));
    EXPECT_EQ(program.color_at(0, 0), 127);
    // The view has 91 rows, 0 to 90, so row 91 must be untouched.
    EXPECT_EQ(program.state.canvas.get_color(0, 91), 0);
}

TEST(type_table, offers_97_types_whose_twins_point_back) {
    // Offering another type means raising this number.
    EXPECT_EQ(std::ranges::count_if(fractal_type_table, &fractal_type_row::is_offered), 97);
    EXPECT_EQ(list_orbit_types().size(), 16U);
    for (const fractal_type_row& row : fractal_type_table) {
        if (row.float_twin != fractal_id::no_type) {
            // The link has to lead back to the row it came from, and both rows must show the same
            // name, since they are one type in two arithmetics.
            EXPECT_EQ(fractal_type_table[row.float_twin].float_twin, row.type) << row.name;
            EXPECT_EQ(fractal_type_table[row.float_twin].shown_name(), row.shown_name());
        }
    }
}

} // namespace
} // namespace varquin
