#include "base/fixed_point.h"
#include "base/functions.h"

#include <gmock/gmock.h>

#include <complex>

namespace varquin {
namespace {

using exact = std::complex<double>;

double distance(complex_double a, exact b) {
    return std::abs(exact(a.x, a.y) - b);
}

TEST(functions, each_is_the_function_of_its_name) {
    const exact z(0.7, -1.3);
    const std::pair<std::string_view, exact> expected[] = {{"sin", sin(z)},
                                                           {"cosxx", conj(cos(z))},
                                                           {"sinh", sinh(z)},
                                                           {"cosh", cosh(z)},
                                                           {"exp", exp(z)},
                                                           {"log", log(z)},
                                                           {"sqr", z * z},
                                                           {"recip", 1.0 / z},
                                                           {"ident", z},
                                                           {"cos", cos(z)},
                                                           {"tan", tan(z)},
                                                           {"tanh", tanh(z)},
                                                           {"cotan", 1.0 / tan(z)},
                                                           {"cotanh", 1.0 / tanh(z)},
                                                           {"flip", {-1.3, 0.7}},
                                                           {"conj", conj(z)},
                                                           {"zero", 0}};
    for (std::size_t i = 0; i < trigfn.size(); ++i) {
        EXPECT_EQ(trigfn[i].name, expected[i].first);
        EXPECT_LT(distance(trigfn[i].routine({0.7, -1.3}), expected[i].second), 1e-14) << trigfn[i].name;
    }
}

TEST(complex, powers_agree_with_the_library_and_survive_zero) {
    for (int n = -5; n <= 9; ++n)
        EXPECT_LT(distance(complex_int_power({0.7, -1.3}, n), std::pow(exact(0.7, -1.3), n)), 1e-12) << n;
    EXPECT_LT(distance(complex_power({0.7, -1.3}, {2.5, 1}), std::pow(exact(0.7, -1.3), exact(2.5, 1))),
              1e-12);
    EXPECT_EQ(complex_power({0, 0}, {2, 0}), complex_double{});
    EXPECT_EQ(complex_int_power({0, 0}, -2), (complex_double{1e10, 1e10}));
}

TEST(fixed_point, truncates_toward_zero_and_saturates_with_the_flag) {
    bool overflow = false;
    EXPECT_EQ(fixed_multiply(3 << 24, 2 << 24, 24, overflow), 6 << 24);
    EXPECT_EQ(fixed_multiply(-3, 1 << 15, 16, overflow), -1);
    EXPECT_EQ(fixed_divide(-1, 3, 16, overflow), -21845);
    EXPECT_FALSE(overflow);

    EXPECT_EQ(fixed_multiply(100 << 24, -(100 << 24), 24, overflow), INT32_MIN);
    EXPECT_TRUE(std::exchange(overflow, false));
    EXPECT_EQ(fixed_divide(1, 0, 16, overflow), INT32_MAX);
    EXPECT_TRUE(overflow);
}

} // namespace
} // namespace varquin
