/*
 * Builds the plans of the escape-time families and the fixed-point starts of their orbits.
 * julia_plan takes what mandel_plan returns, adds the constant and then looks for attractors. The
 * integer starts take the pixel through pixel_point_fixed and scale everything by the image's
 * fixed_shift.
 */
#include "fractals/setups.h"

namespace varquin {
namespace {

complex_fixed pixel_point_fixed(point pixel, const image_constants& image) {
    // norm is the squared modulus. With a shift of 24 or less, an inverted point at 12 + 0i has
    // 144, which is over 127, and becomes 8 + 8i with 128. With a larger shift the limit is 4, and
    // 2 + 2i has 8.
    complex_double z = image.pixel_point(pixel);
    // An inversion can throw a point out of range. It is put where it is sure to escape.
    if (image.inversion && norm(z) >= (image.fixed_shift <= 24 ? 127 : 4))
        z = image.fixed_shift <= 24 ? complex_double{8, 8} : complex_double{2, 2};
    return to_fixed(z, image.fixed_shift);
}

} // namespace

image_plan mandel_plan(const calculation& calc, std::unique_ptr<orbit_routine> routine) {
    return {.calc_symmetry = calc.row.symmetry, .routine = std::move(routine)};
}

image_plan julia_plan(calculation& calc, std::unique_ptr<orbit_routine> routine,
                      std::initializer_list<complex_double> critical_points) {
    image_plan plan = mandel_plan(calc, std::move(routine));
    // The constant is stored in both number forms before the search below, which is handed the
    // plan.
    plan.start.orbit_constant = calc.image.complex_param1;
    plan.start.orbit_constant_fixed = to_fixed(calc.image.complex_param1, calc.image.fixed_shift);
    for (const complex_double start : critical_points)
        find_julia_attractors(calc, plan, start);
    return plan;
}

void julia_per_pixel_int(orbit_state& orbit, const image_constants& image) {
    orbit.old_z_fixed = pixel_point_fixed(orbit.pixel, image);
}

void mandel_style_per_pixel_int(orbit_state& orbit, const image_constants& image) {
    const int shift = image.fixed_shift;
    orbit.orbit_constant_fixed = pixel_point_fixed(orbit.pixel, image);
    const bool given = image.use_initorbit == orbit_start::given_point;
    orbit.old_z_fixed =
        fixed_add(given ? to_fixed(image.initial_orbit_point, shift) : orbit.orbit_constant_fixed,
                  to_fixed(image.complex_param1, shift), orbit.math_overflow);
}

void mandel_per_pixel_int(orbit_state& orbit, const image_constants& image) {
    mandel_style_per_pixel_int(orbit, image);
    if (image.starts_at_parameter) {
        // Replaces the start computed above, so a given initial point has no effect here, while
        // the pixel stays the constant.
        orbit.old_z_fixed = to_fixed(image.complex_param1, image.fixed_shift);
        orbit.color_iter = -1;
    }
}

} // namespace varquin
