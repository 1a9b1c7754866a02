#include "fractals/phoenix.h"

#include "fractals/setups.h"

namespace varquin {
namespace {

// The two parts of c are two real coefficients, p and q. Each step ends by adding q times the z before, which
// `orbit_temp` keeps.
bool add_previous_z(complex_double term, orbit_state& orbit, const image_constants& image) {
    orbit.new_z = term + orbit.orbit_temp * orbit.orbit_constant.y;
    orbit.orbit_temp = orbit.old_z;
    return float_bailout(orbit, image);
}

// z^2 + p.
bool phoenix_orbit_float(orbit_state& orbit, const image_constants& image) {
    return add_previous_z(square(orbit.old_z) + orbit.orbit_constant.x, orbit, image);
}

// z^d + p z^(d - 1), for a degree d of 2 or more.
bool phoenix_orbit_power(orbit_state& orbit, const image_constants& image) {
    const complex_double z = orbit.old_z;
    return add_previous_z(complex_int_power(z, image.int_exponent - 1) * (z + orbit.orbit_constant.x), orbit,
                          image);
}

// z^d + p z^(d - 2), for a degree -d of -3 or less.
bool phoenix_orbit_negative(orbit_state& orbit, const image_constants& image) {
    const complex_double z = orbit.old_z;
    return add_previous_z(
        complex_int_power(z, -2 - image.int_exponent) * (square(z) + orbit.orbit_constant.x), orbit, image);
}

template <auto Start>
std::unique_ptr<orbit_routine> phoenix_routine(calculation& calc) {
    int& degree = calc.image.int_exponent;
    if (degree >= -2 && degree <= 1)
        degree = 0;
    calc.settings.iteration.params[2] = degree;
    return degree == 0  ? make_orbit_routine<Start, phoenix_orbit_float>()
           : degree > 0 ? make_orbit_routine<Start, phoenix_orbit_power>()
                        : make_orbit_routine<Start, phoenix_orbit_negative>();
}

} // namespace

image_plan phoenix_setup(calculation& calc) {
    image_plan plan = julia_plan(calc, phoenix_routine<plain_per_pixel_float>(calc), {});
    if (const int degree = calc.image.int_exponent; degree < 0 && degree % 2 != 0)
        plan.calc_symmetry = symmetry_code::xy_axes;
    return plan;
}

image_plan mandphoenix_setup(calculation& calc) {
    return mandel_plan(calc, phoenix_routine<mandel_style_per_pixel_float>(calc));
}

} // namespace varquin
