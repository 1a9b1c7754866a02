/*
 * Iterates the popcorn map in two ways that share popcorn_step. popcornjul_setup returns a plan
 * whose step tests each new point with float_bailout. popcorn_calc starts from that same plan,
 * swaps in a routine that plots the orbit's points as they are computed, and then runs the loop
 * over rows and columns itself.
 */
#include "fractals/popcorn.h"

#include "engine/escape_time_pixel.h"
#include "fractals/setups.h"

namespace varquin {
namespace {

// x' = x - h sin(y + tan 3y), and the same with x and y exchanged.
complex_double popcorn_step(complex_double z, double step_size) {
    // The quotient of sine and cosine is the tangent of 3t. push(0) is 0, so an orbit that starts
    // at the origin stays there.
    const auto push = [](double t) { return std::sin(t + std::sin(3 * t) / std::cos(3 * t)); };
    return z - complex_double{push(z.y), push(z.x)} * step_size;
}

bool popcorn_orbit_float(orbit_state& orbit, const image_constants& image) {
    orbit.new_z = popcorn_step(orbit.old_z, image.complex_param1.x);
    return float_bailout(orbit, image);
}

// Draws every point in the colour of the row that its orbit started in. Only y ends such an orbit.
std::unique_ptr<orbit_routine> plotting_routine(calculation& calc) {
    // Read once, when the routine is built. With a delay set, a key press ends an orbit just as an
    // escape does.
    const bool pauses = calc.settings.options.orbitdelay > 0;
    return make_orbit_routine<plain_per_pixel_float>(
        [&orbits = calc.orbits, &keys = calc.keys, pauses](orbit_state& orbit, const image_constants& image) {
            orbit.old_z = orbit.new_z = popcorn_step(orbit.old_z, image.complex_param1.x);
            // The remainder plus 1 starts the colours at 1: with 16 colours, row 3 gives 4 and row
            // 16 gives 1 again.
            orbits.plot_orbit_float(orbit.new_z, orbit.pixel.y % image.num_colors + 1);
            orbit.z_magnitude = orbit.new_z.y * orbit.new_z.y;
            return orbit.z_magnitude >= image.bailout_limit || (pauses && keys.key_pressed());
        });
}

} // namespace

image_plan popcornjul_setup(calculation& calc) {
    return julia_plan<plain_per_pixel_float, popcorn_orbit_float>(calc);
}

image_status popcorn_calc(calculation& calc) {
    calc.image.distance_estimator = 0;
    image_plan plan = popcornjul_setup(calc);
    calc.image.remake_closeness();
    plan.routine = plotting_routine(calc);
    escape_time_pixel pixels(calc, plan);
    const work_area area =
        select_symmetry_plot(symmetry_in_force(plan.calc_symmetry, calc.settings, calc.image), calc.image);

    std::int32_t row = 0;
    // Only the row is saved, so an interrupted row is computed again from its first column. A
    // saved row outside 0 to calc_ystop starts the image over.
    if (!load_resume_data(calc.resume_data, row) || row < 0 || row > area.calc_ystop)
        row = 0;
    for (; row <= area.calc_ystop; ++row) {
        for (int col = 0; col <= area.calc_xstop; ++col) {
            pixels.reset_periodicity = col == 0;
            if (!pixels.color_of({col, row})) {
                calc.progress.resume_data = save_resume_data(row);
                return image_status::resumable;
            }
        }
    }
    return image_status::complete;
}

} // namespace varquin
