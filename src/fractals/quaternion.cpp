#include "fractals/quaternion.h"

#include "fractals/quaternion_orbits.h"
#include "fractals/setups.h"

namespace varquin {
namespace {

// The orbit starts at 0, and an inversion does not apply.
void quat_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    orbit.orbit_constant = image.grid.point_of(orbit.pixel);
}

// Periodicity checking sees only two of the four components, so both forms do without it.
template <auto Step>
image_plan quat_plan(calculation& calc) {
    calc.image.periodicity_check = 0;
    return mandel_plan<quat_per_pixel_float, Step>(calc);
}

// The orbit starts at the pixel followed by parameters 5 and 6.
template <auto Step>
image_plan quatjul_plan(calculation& calc) {
    calc.image.periodicity_check = 0;
    image_plan plan = julia_plan(calc, make_orbit_routine<plain_per_pixel_float, Step>(), {});
    const type_params& params = calc.settings.iteration.params;
    plan.start.orbit_temp = {params[4], params[5]};
    if (plan.start.orbit_temp != complex_double{})
        plan.calc_symmetry = symmetry_code::none;
    return plan;
}

} // namespace

image_plan quat_setup(calculation& calc) {
    return quat_plan<quaternion_orbit_float>(calc);
}

image_plan quatjul_setup(calculation& calc) {
    return quatjul_plan<quaternion_orbit_float>(calc);
}

image_plan hypercomplex_setup(calculation& calc) {
    image_plan plan = quat_plan<hypercomplex_orbit_float>(calc);
    const auto [cj, ck] = calc.image.complex_param2;
    if ((cj != 0 && ck != 0) || calc.settings.iteration.fn_index[0] == fn_id::flip)
        plan.calc_symmetry = symmetry_code::none;
    return plan;
}

image_plan hypercomplexj_setup(calculation& calc) {
    image_plan plan = quatjul_plan<hypercomplex_orbit_float>(calc);
    if (calc.settings.iteration.fn_index[0] != fn_id::sqr)
        plan.calc_symmetry = symmetry_code::none;
    return plan;
}

} // namespace varquin
