// The function, phoenix, root-finding, four-component and popcorn escape-time types.
#include "support/harness.h"

#include <fmt/core.h>

#include <complex>
#include <numbers>

namespace varquin {
namespace {

using complex = std::complex<double>;
using namespace std::complex_literals;

// The state of one orbit for the loops below. The helpers advance z, and extra where there is a
// second value, and tell whether the orbit has ended. The pixel is declared first because z starts
// from it by default, and the test fills the three members in this order.
struct orbit {
    complex pixel;
    complex z = pixel;
    complex extra = 0;

    // Stores the new value and then tests it, so the step that leaves is the one counted. The
    // bailout is a squared size: 64 is a radius of 8.
    bool escapes(complex next, double bailout = 64) { return norm(z = next) >= bailout; }
    // The caller has worked out the term from the old z. The exchange yields the z of one step
    // earlier and keeps the present one for the next call, before escapes overwrites it.
    bool phoenix_escapes(complex term, double q) { return escapes(term + q * std::exchange(extra, z), 4); }
    // The error belongs to the z before the move, so an orbit that has converged is moved once
    // more. The threshold applies to the squared error of the power, not to the distance from the
    // root.
    bool newton_converges(complex degree, complex root, double threshold) {
        const complex error = pow(z, degree) - root;
        z -= error / (degree * pow(z, degree - 1.0));
        return norm(error) < threshold;
    }
    // Looks for roots of f = z^(order + 1) - z. The denominator is the first derivative less the
    // second times f, and the relaxation scales the whole move.
    bool halley_converges(double order, double relaxation) {
        const complex f = pow(z, order + 1) - z;
        const complex before = z;
        z -= relaxation * f /
             ((order + 1) * pow(z, order) - 1.0 - (order + 1) * order * pow(z, order - 1) * f);
        // What counts is the change in squared size, so the test needs no knowledge of the roots.
        return std::abs(norm(z) - norm(before)) < 0.0001;
    }

    // A quaternion is z + extra j.
    bool quaternion_escapes(complex k, complex k_extra) {
        // Tested before the step, unlike in the other helpers: an orbit that leaves during one
        // call is reported by the next, one count later.
        const bool outside = norm(z) + norm(extra) > 64;
        // Squares z + extra j as z^2 - |extra|^2 and 2 Re(z) extra. The exchange gives z its new
        // value while extra is still old, and returns the old z for the second part. With both
        // constants 0, z = 1 and extra = 0.5 become 0.75 and 1.
        extra = std::exchange(z, z * z - norm(extra) + k).real() * 2 * extra + k_extra;
        return outside;
    }

    // A hypercomplex number is the same, with a j that commutes with i.
    bool hypercomplex_escapes(complex next, complex next_extra) {
        // Both arguments were worked out by the caller from the old pair, so the order of the two
        // assignments does no harm.
        return norm(z = next) + norm(extra = next_extra) > 64;
    }
};

// One type with its options and a function that makes a step and says whether the orbit ended. An
// empty start means the pixel.
struct type_case {
    std::string options;
    bool (*ends)(orbit&);
    std::optional<complex> start = {};
    complex extra_start = 0;
};

// This constant and the next are repeated in the options as 0.6/0.3 and -0.4/0.2, so a change must
// be made in both places.
const complex a(0.6, 0.3);
const complex b(-0.4, 0.2);

// clang-format off
const type_case cases[] = {
    {"sqr(fn)", [](orbit& o) { return o.escapes(pow(sin(o.z), 2)); }},
    {"sqr(1/fn)", [](orbit& o) { return o.escapes(1.0 / pow(sin(o.z), 2)); }},
    {"fn+fn params=1/0/-1/0", [](orbit& o) { return o.escapes(sin(o.z) - o.z * o.z); }},
    {"fn+fn function=sinh/cos params=0.6/0.3/-0.4/0.2",
     [](orbit& o) { return o.escapes(a * sinh(o.z) + b * cos(o.z)); }},
    {"fn*fn function=cos/sinh", [](orbit& o) { return o.escapes(cos(o.z) * sinh(o.z)); }},
    {"fn*z+z", [](orbit& o) { return o.escapes(sin(o.z) * o.z + o.z); }},
    {"fn*z+z params=0.6/0.3/-0.4/0.2", [](orbit& o) { return o.escapes(a * sin(o.z) * o.z + b * o.z); }},
    {"fn(z*z)", [](orbit& o) { return o.escapes(sin(o.z * o.z), 4); }},
    {"fn(z)+fn(pix) params=0.1/0/0.6/0.3 initorbit=0/0",
     [](orbit& o) { return o.escapes(sin(o.z) + a * o.pixel * o.pixel); }, 0.1},
    {"manfn+zsqrd", [](orbit& o) { return o.escapes(sin(o.z) + o.z * o.z + o.pixel, 4); }},
    {"julfn+zsqrd params=-0.4/0.2", [](orbit& o) { return o.escapes(sin(o.z) + o.z * o.z + b, 4); }},
    {"manfn+exp", [](orbit& o) { return o.escapes(sin(o.z) + exp(o.z) + o.pixel, 4); }},
    {"julfn+exp params=-0.4/0.2", [](orbit& o) { return o.escapes(sin(o.z) + exp(o.z) + b, 4); }},
    {"lambdafn", [](orbit& o) { return std::abs(std::exchange(o.z, (1.0 + 0.4i) * sin(o.z)).imag()) >= 8; }},
    {"lambdafn function=exp params=0.6/0.3", [](orbit& o) {
         // The tests apply to the z before the step. From a real part of 64 the orbit ends if the
         // cosine of the imaginary part isn't negative: 100 + 0i ends, while 100 + 3i goes on.
         // From 640 it ends in any case.
         const complex z = std::exchange(o.z, a * exp(o.z));
         return std::abs(z.imag()) >= 1e8 || std::abs(z.real()) >= 640 || (z.real() >= 64 && cos(z.imag()) >= 0);
     }},
    {"mandelfn function=cos", [](orbit& o) {
         // Here the bound is a square and not a circle, again for the z before the step: 6 + 6i
         // goes on, though its squared size of 72 is over 64.
         const complex z = std::exchange(o.z, o.pixel * cos(o.z));
         return std::max(std::abs(z.real()), std::abs(z.imag())) >= 8;
     }},
    {"lambda(fn||fn) params=0.6/0.3/2", [](orbit& o) { return o.escapes(a * (norm(o.z) < 2 ? sin(o.z) : o.z * o.z)); }},
    {"julia(fn||fn) params=0.6/0.3/8", [](orbit& o) { return o.escapes(a + (norm(o.z) < 8 ? sin(o.z) : o.z * o.z)); }},
    {"manlam(fn||fn)", [](orbit& o) { return o.escapes(o.pixel * (norm(o.z) < 10 ? sin(o.z) : o.z * o.z)); }},
    {"mandel(fn||fn)", [](orbit& o) { return o.escapes(o.pixel + (norm(o.z) < 0.5 ? sin(o.z) : o.z * o.z)); }},

    {"phoenix params=0.56/-0.5/1", [](orbit& o) { return o.phoenix_escapes(o.z * o.z + 0.56, -0.5); }},
    {"phoenix params=0.56/-0.5/3", [](orbit& o) { return o.phoenix_escapes(pow(o.z, 3) + 0.56 * o.z * o.z, -0.5); }},
    {"phoenix params=0.56/-0.5/-3", [](orbit& o) { return o.phoenix_escapes(pow(o.z, 3) + 0.56 * o.z, -0.5); }},
    {"mandphoenix", [](orbit& o) { return o.phoenix_escapes(o.z * o.z + o.pixel.real(), o.pixel.imag()); }},

    {"newton params=5", [](orbit& o) { return o.newton_converges(5, 1, 0.06 * std::numbers::pi); }},
    {"complexnewton params=3/0.5/0.6/0.3", [](orbit& o) { return o.newton_converges(3.0 + 0.5i, a, 0.001); }},
    {"halley params=3/0.8/0.0001", [](orbit& o) { return o.halley_converges(3, 0.8); }},

    {"quat params=0/0/-0.4/0.2", [](orbit& o) { return o.quaternion_escapes(o.pixel, b); }, 0},
    {"quatjul params=-0.4/0.2/0.6/0.3/0.1/0.2", [](orbit& o) { return o.quaternion_escapes(b, a); }, {}, 0.1 + 0.2i},
    {"hypercomplex function=sqr params=0/0/-0.4/0.2", [](orbit& o) {
         // The square of z + extra j when j commutes with i: z^2 - extra^2 and 2 z extra, with no
         // sizes or real parts as in the quaternion case.
         return o.hypercomplex_escapes(o.z * o.z - o.extra * o.extra + o.pixel, 2.0 * o.z * o.extra + b);
     }, 0},
    {"hypercomplexj params=-0.4/0.2/0.6/0.3", [](orbit& o) {
         // The sine of z + extra j, split by the addition rule; cosh and sinh come from the sine
         // and cosine of a multiple of j.
         return o.hypercomplex_escapes(sin(o.z) * cosh(o.extra) + b, cos(o.z) * sinh(o.extra) + a);
     }},

    {"popcornjul", [](orbit& o) {
         // Each part is pushed by an amount that depends on the other one, and both pushes use the
         // old z.
         const auto push = [](double t) { return 0.05 * sin(t + tan(3 * t)); };
         return o.escapes(o.z - complex(push(o.z.imag()), push(o.z.real())), 4);
     }},
};
// clang-format on

TEST(escape_types, each_draws_its_formula_in_either_arithmetic) {
    for (const type_case& type : cases) {
        const std::string options =
            "passes=1 periodicity=no symmetry=none inside=0 maxiter=20 type=" + type.options;
        test_program program(options, {100, 76});
        const picture image = program.draw();
        const picture expected = program.expected([&](double x, double y) {
            // Types that don't start at the pixel bring their own start, such as 0 for quat, and
            // some a second value as well.
            orbit path{{x, y}, type.start.value_or(complex(x, y)), type.extra_start};
            for (int count = 1; count < 20; ++count) {
                // The function makes its step and tests within one call, so the count is the
                // number of calls made.
                if (type.ends(path))
                    return count;
            }
            return 0;
        });
        EXPECT_GT(agreement(image, expected), 0.99) << type.options;
        EXPECT_GT(image.colors().size(), 3U) << type.options;
        // The integer setting has to give the very same picture, not just a similar one.
        EXPECT_EQ(draw(options + " float=no", {100, 76}), image) << type.options;
    }
}

TEST(escape_types, the_symmetry_chosen_for_the_functions_and_parameters_is_true) {
    // Pi is exactly 50 columns in the last view.
    for (const std::string type : {"fn*fn function=exp/sqr",
                                   "fn*fn function=sinh/cosh",
                                   "fn*fn function=sin/flip",
                                   "fn+fn function=flip/sqr",
                                   "fn*z+z params=1/0.5/1/0",
                                   "fn*z+z function=cos params=1/0.5/1/0",
                                   "fn*z+z function=flip",
                                   "lambda(fn||fn) function=log/sqr",
                                   "julia(fn||fn) function=flip/sqr",
                                   "manlam(fn||fn) function=flip/exp",
                                   "lambdafn function=sinh",
                                   "hypercomplex function=flip",
                                   "julfn+exp params=0/0.3",
                                   "manfn+zsqrd function=flip",
                                   "hypercomplex function=sqr params=0/0/0.3/0.2",
                                   "quatjul params=-0.7/0/0.1/0.05/0.3/0",
                                   "phoenix params=0.56/-0.5/-3",
                                   "halley params=3/1/0.0001",
                                   "newtbasin params=4",
                                   "newtbasin params=8/1",
                                   "newtbasin params=12/1",
                                   "newtbasin params=60",
                                   "newtbasin params=20",
                                   "newtbasin params=12 inside=2",
                                   "newtbasin params=12 inside=bof60",
                                   "newtbasin params=5 outside=3",
                                   "newtbasin biomorph=3",
                                   "newtbasin params=5/1 potential=255/200/0",
                                   "newtbasin inside=startrail",
                                   "lambdafn corners=-4.995132/4.995132/-3/3"}) {
        // The second picture calculates every part for itself. If the program chose a symmetry
        // that the functions or parameters don't have, the mirrored part of the first would differ
        // from it. The small allowance leaves room for rounding.
        const std::string options = "passes=1 periodicity=no inside=0 maxiter=100 type=" + type;
        EXPECT_GT(agreement(draw(options, small_canvas), draw(options + " symmetry=none", small_canvas)),
                  0.985)
            << type;
    }
}

TEST(escape_types, a_parameter_out_of_range_is_corrected_and_a_huge_one_does_no_harm) {
    // Options, index of the parameter and the value it must have after the draw. A degree of 1.9
    // turns into 3, and 1e30 is held at the largest int.
    const std::tuple<std::string, int, double> corrections[] = {
        {"newton params=1.9", 0, 3},       {"newtbasin params=1e30", 0, INT_MAX},
        {"halley params=1", 0, 2},         {"halley params=1e30", 0, INT_MAX},
        {"phoenix params=0/0/-2.5", 2, 0}, {"mandphoenix params=0/0/-1e30", 2, INT_MIN},
        {"bifmay params=300/0.9/1", 2, 2}, {"frothybasin params=4", 0, 3}};
    for (const auto& [type, index, value] : corrections) {
        test_program program("maxiter=10 type=" + type, {80, 60});
        program.draw();
        // Even with a degree of INT_MAX the picture must be finished.
        EXPECT_EQ(program.status(), image_status::complete) << type;
        EXPECT_EQ(program.state.settings.iteration.params[index], value) << type;
    }
}

TEST(escape_types, the_colourings_see_where_the_orbit_went) {
    // Cutting the options at the first blank leaves the bare type, drawn without the colouring.
    for (const std::string type : {"quat decomp=8", "hypercomplexj decomp=8", "newton potential=255/200/0"})
        EXPECT_NE(draw("type=" + type, small_canvas),
                  draw("type=" + type.substr(0, type.find(' ')), small_canvas));
    EXPECT_EQ(draw("type=quat inside=1 decomp=4", small_canvas).colors().size(), 4U);
    EXPECT_NE(draw("type=lambdafn params=0.5/0 finattract=yes", small_canvas),
              draw("type=lambdafn params=0.5/0", small_canvas));
}

TEST(newton, the_basins_are_numbered_anticlockwise_from_1) {
    for (const int degree : {3, 20}) {
        test_program program(fmt::format("type=newtbasin passes=1 params={}", degree), {320, 240});
        program.draw();
        // Root number k lies at the angle 2 pi k / degree and has colour k + 1. For degree 3 the
        // root at 1 is colour 1 and the one at 120 degrees is colour 2.
        for (int root = 0; root < degree; ++root) {
            const complex z = std::polar(1.0, 2 * std::numbers::pi * root / degree);
            EXPECT_EQ(program.color_at(z.real(), z.imag()), root + 1) << degree;
        }
    }
    // With 1 as the second parameter each basin has two colours, 8 apart: 1 and 9, 2 and 10, 3 and
    // 11.
    EXPECT_THAT(draw("type=newtbasin params=3/1 inside=2", small_canvas).colors(),
                testing::ElementsAre(1, 2, 3, 9, 10, 11));
}

// Newton's method for z^n - 1 with its products written out, as the program's are, so that an orbit overflows
// where the program's does: z' = ((n - 1) z^n + 1) conj(z^(n - 1)) / (n |z^(n - 1)|^2). Gives the step count
// and where the orbit arrived, or no place when the slope vanished.
std::pair<int, std::optional<complex>> newton_arrival(complex z, int degree, int limit) {
    // The multiplication of std::complex may turn an undefined result back into an infinity, and
    // the orbit would then end differently.
    const auto times = [](complex p, complex q) {
        return complex(p.real() * q.real() - p.imag() * q.imag(), p.real() * q.imag() + p.imag() * q.real());
    };
    for (int count = 1; count < limit; ++count) {
        // Multiplied up to z^(degree - 1) in a loop and not with pow, so that it overflows at the
        // same place as the program's.
        complex slope = 1;
        for (int i = 1; i < degree; ++i)
            slope = times(slope, z);
        const complex power = times(z, slope);
        // The negated comparison is deliberate: it also holds for NaN, so an overflowed orbit ends
        // here with a place that isn't a number. Written with < it would run on.
        if (!(norm(power - 1.0) >= 0.3 * std::numbers::pi / degree))
            return {count, z};
        // Stops before the division below when the slope is too small to divide by, and also when
        // it is NaN.
        if (!(norm(slope) >= std::numeric_limits<float>::min()))
            return {count, std::nullopt};
        // For degree 2 and z = 2 the slope is 2 and the power 4, so this gives (4 / 2 + 1 / 2) * 2
        // / 4 = 1.25, the same as 2 - 3 / 4.
        z = times(power * ((degree - 1.0) / degree) + 1.0 / degree, conj(slope)) / norm(slope);
    }
    // The limit was reached without an arrival, which the pictures show as inside, 0.
    return {0, std::nullopt};
}

TEST(newton, an_orbit_that_overflows_arrives_at_no_root) {
    // Near 0 the first step of degree 20 lands so far out that the next one overflows.
    const std::string view =
        "passes=1 inside=0 symmetry=none maxiter=30 params=20 corners=-0.4/0.4/-0.3/0.3 type=";
    test_program basins(view + "newtbasin", {160, 120});
    int nowhere = 0;
    const picture expected = basins.expected([&](double x, double y) {
        const auto [count, place] = newton_arrival({x, y}, 20, 30);
        // With a vanished slope there is no place to compare, and the picture shows the step
        // count.
        if (!place)
            return count;
        // The first root near enough gives the colour. If the place isn't a number, every
        // comparison is false and the loop runs out.
        for (int root = 0; root < 20; ++root) {
            if (norm(*place - std::polar(1.0, 2 * std::numbers::pi * root / 20)) <
                0.3 * std::numbers::pi / 20)
                return root + 1;
        }
        ++nowhere;
        return 1; // the colour of no root, 0, as an orbit that ended shows it
    });
    EXPECT_GT(agreement(basins.draw(), expected), 0.99);
    // Makes sure that the view really leads many orbits into the overflow; otherwise the agreement
    // above would say nothing about it.
    EXPECT_GT(nowhere, 1000);

    // The newton type colours by steps, so the same orbits are checked by their counts, whatever
    // place they reached.
    test_program steps(view + "newton", {160, 120});
    EXPECT_GT(agreement(steps.draw(), steps.expected([](double x, double y) {
                  return newton_arrival({x, y}, 20, 30).first;
              })),
              0.99);
}

TEST(newton, complex_basins_count_turns_and_zero_parameters_keep_the_last_equation) {
    test_program program("type=complexbasin passes=1 inside=0 params=7/0/1/0", small_canvas);
    const picture image = program.draw();
    // The colour is the number of turns plus 2: 0 gives 2, 3 gives 5 and -1 gives 1. For -3 that
    // would be -1, and the pixel shows 0.
    for (const auto& [turns, color] : {std::pair{0, 2}, {3, 5}, {-1, 1}, {-3, 0}}) {
        const complex z = std::polar(1.0, 2 * std::numbers::pi * turns / 7);
        EXPECT_EQ(program.color_at(z.real(), z.imag()), color) << "colour 127 counts as inside";
    }
    // A degree and a root of zero leave the equation from the draw before in force, so the picture
    // stays the same.
    program.set("params=0/0/0/0");
    EXPECT_EQ(program.draw(), image);
}

} // namespace
} // namespace varquin
