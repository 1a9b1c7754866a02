#include "fractals/newton.h"

#include "fractals/setups.h"

#include <limits>
#include <numbers>

namespace varquin {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

// Newton's method for z^n - 1.
class roots_of_unity {
public:
    explicit roots_of_unity(int degree)
        : degree_(degree), kept_share_((degree - 1.0) / degree), share_(1.0 / degree),
          threshold_(0.3 * std::numbers::pi / degree) {}

    // z' = ((n - 1) z^n + 1) / (n z^(n - 1)), of which `new_z` keeps the numerator. At a root it calls
    // `arrive` instead.
    template <class Arrive>
    bool newton_orbit_float(orbit_state& orbit, Arrive arrive) const {
        // Each product waits for the one before, so the usual degree is spared the general power's factor 1.
        const complex_double slope =
            degree_ == 3 ? square(orbit.old_z) : complex_int_power(orbit.old_z, degree_ - 1);
        const complex_double power = orbit.old_z * slope;
        // An orbit that overflowed is nearer no root than any other: it arrives, and finds no root to name.
        if (!(norm(power - 1) >= threshold_)) {
            arrive();
            return true;
        }
        orbit.new_z = power * kept_share_ + share_;
        const double modulus = norm(slope);
        if (!(modulus >= std::numeric_limits<float>::min()))
            return true;
        orbit.old_z = orbit.new_z * conjugate(slope) / modulus;
        return false;
    }

    // The first root, counted from 1 + 0i anticlockwise, that z is within the threshold of. By the law of
    // cosines those roots lie within an angle of z, so no table of them is needed whatever the degree.
    std::optional<int> first_root_near(complex_double z) const {
        if (norm(z - 1) < threshold_)
            return 0;
        const double reach = std::acos((1 + norm(z) - threshold_) / (2 * std::sqrt(norm(z))));
        const double angle = std::atan2(-z.y, -z.x) + std::numbers::pi;
        const double root = std::ceil((angle - reach) / two_pi * degree_);
        if (root < degree_ && root * two_pi / degree_ < angle + reach)
            return saturate(root);
        return std::nullopt;
    }

private:
    int degree_;
    double kept_share_;
    double share_;
    double threshold_; // on a squared distance
};

int settle_degree(calculation& calc) {
    double& param = calc.settings.iteration.params[0];
    const int degree = param >= 2 ? saturate(param) : 3;
    param = degree;
    return degree;
}

symmetry_code newton_symmetry(int degree) {
    return degree % 4 == 0 ? symmetry_code::xy_axes : symmetry_code::x_axis;
}

// Newton's method for z^d - r, with d and r complex. At a root it calls `arrive` with the orbit and d.
template <class Arrive>
image_plan complex_newton_plan(calculation& calc, Arrive arrive) {
    image_constants& image = calc.image;
    type_options& options = calc.settings.options;
    image.periodicity_check = 0;
    if (image.complex_param1 != complex_double{} || image.complex_param2 != complex_double{}) {
        options.newton_degree = image.complex_param1;
        options.newton_root = image.complex_param2;
    }
    const auto complex_newton_orbit = [arrive, degree = options.newton_degree, root = options.newton_root](
                                          orbit_state& orbit, const image_constants&) {
        const complex_double slope = complex_power(orbit.old_z, degree - 1);
        const complex_double power = slope * orbit.old_z;
        if (norm(power - root) < 0.001) {
            arrive(orbit, degree);
            return true;
        }
        const complex_double denominator = slope * degree;
        if (norm(denominator) == 0)
            return true;
        orbit.old_z = orbit.new_z = complex_divide(power * (degree - 1) + root, denominator);
        return false;
    };
    return mandel_plan(calc, make_orbit_routine<plain_per_pixel_float>(complex_newton_orbit));
}

// The roots differ in how many whole turns d log z makes.
void color_by_turns(orbit_state& orbit, complex_double degree) {
    // A root on the negative axis is on the cut of the logarithm, and must not get a colour from each side.
    if (std::abs(orbit.old_z.y) < 0.01)
        orbit.old_z.y = 0;
    const double turns = (degree * complex_log(orbit.old_z)).y / two_pi;
    const double color = std::copysign(std::ceil(std::abs(turns) - 0.5), turns) + 2;
    orbit.color_iter = truncate_or_zero(color < 0 ? color + 128 : color);
}

} // namespace

image_plan newton_setup(calculation& calc) {
    const int degree = settle_degree(calc);
    const auto step = [roots = roots_of_unity(degree)](orbit_state& orbit, const image_constants&) {
        return roots.newton_orbit_float(orbit, [] {});
    };
    return {.calc_symmetry = newton_symmetry(degree),
            .routine = make_orbit_routine<plain_per_pixel_float>(step)};
}

image_plan newtbasin_setup(calculation& calc) {
    const int degree = settle_degree(calc);
    const bool striped = calc.image.complex_param1.y != 0;
    const auto step = [roots = roots_of_unity(degree), striped](orbit_state& orbit, const image_constants&) {
        return roots.newton_orbit_float(orbit, [&] {
            const std::optional<int> root = roots.first_root_near(orbit.old_z);
            orbit.color_iter = !root ? 0 : 1 + (striped ? (orbit.color_iter & 1) * 8 + (*root & 7) : *root);
        });
    };
    // A mirror must be able to tell the root from the colour. It takes root k to root n - k, so it stands
    // about the x axis alone: about the y axis root 1 would move, and its colour is also that of a pixel that
    // found no root. A plain inside or outside colour is shown instead of a root's, and must be one that the
    // mirror leaves alone. Stripes have colours for eight roots, and from degree 40 on the threshold reaches
    // from one root to the next. Biomorphs, the potential and the inside colourings of orbit values give a
    // pixel that found its root, or none, another colour.
    const coloring_settings& coloring = calc.settings.coloring;
    const int root_colors = striped ? 16 : degree;
    const auto left_alone = [root_colors](std::optional<int> color) {
        return color && (*color <= 1 || *color > root_colors);
    };
    const std::optional<int> inside_color =
        coloring.inside == inside_coloring::maxiter
            ? std::optional(fold_color(calc.settings.iteration.maxiter, calc.image.num_colors))
            : plain_color(coloring.inside);
    const bool keeps_root_colors =
        coloring.biomorph == -1 && !calc.image.potential_active && left_alone(inside_color) &&
        (!plain_color(coloring.outside) || left_alone(plain_color(coloring.outside)));
    const bool colors_name_roots = degree <= (striped ? 8 : 39) && keeps_root_colors;
    return {.calc_symmetry = colors_name_roots ? symmetry_code::x_axis : symmetry_code::none,
            .basins = {degree, striped},
            .routine = make_orbit_routine<plain_per_pixel_float>(step)};
}

image_plan complex_newton_setup(calculation& calc) {
    return complex_newton_plan(calc, [](orbit_state&, complex_double) {});
}

image_plan complex_basin_setup(calculation& calc) {
    return complex_newton_plan(calc, color_by_turns);
}

image_plan halley_setup(calculation& calc) {
    calc.image.periodicity_check = 0;
    double& param = calc.settings.iteration.params[0];
    const int order = std::max(saturate(param), 2);
    param = order;

    // With F = z^(n + 1) - z: z' = z - R F / (F' - F'' F), until |z|^2 changes by less than epsilon.
    const auto halley_orbit_float = [order](orbit_state& orbit, const image_constants& image) {
        const double relaxation = image.complex_param1.y;
        const double epsilon = image.complex_param2.x;
        const complex_double z = orbit.old_z;
        const complex_double lower = complex_int_power(z, order - 1);
        const complex_double power = z * lower;
        const complex_double value = z * power - z;
        const complex_double slope = power * (order + 1.0) - 1;
        const complex_double bend = lower * ((order + 1.0) * order);
        orbit.new_z = z - complex_divide(value, slope - bend * value) * relaxation;
        if (std::abs(norm(orbit.new_z) - norm(z)) < epsilon)
            return true;
        orbit.old_z = orbit.new_z;
        return false;
    };
    return {.calc_symmetry = order % 2 == 0 ? symmetry_code::xy_axes : symmetry_code::x_axis,
            .routine = make_orbit_routine<plain_per_pixel_float>(halley_orbit_float)};
}

} // namespace varquin
