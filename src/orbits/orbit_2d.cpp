/*
 * Follows one orbit and places each point on the image before the routine moves it on, so the
 * start point comes first. The pen, the point and the choice of vertical axis sit in one progress
 * object, which is saved when a key stops the loop and from which a later call can continue. An
 * orbit that ends or is lost completes the picture and saves nothing. A fresh start clears the
 * image; a continued one keeps it.
 */
#include "orbits/orbit_2d.h"

#include "orbits/orbit_screen.h"
#include "orbits/point_file.h"

namespace varquin {
namespace {

// Resume data holds a number in its own arithmetic.
double to_stored(double value) {
    return value;
}
fixed to_stored(fixed_real value) {
    return value.bits();
}
double from_stored(double value) {
    return value;
}
fixed_real from_stored(fixed bits) {
    return fixed_real::from_bits(bits);
}

// All that changes while the picture grows.
template <class Real>
struct orbit_progress {
    orbit_pen pen;
    orbit_point<Real> at;
    bool shows_z_upwards;

    Real& upward() { return shows_z_upwards ? at.z : at.y; }
    Real& hidden() { return shows_z_upwards ? at.y : at.z; }

    bytes save() {
        // Order and types must match the load in resume. The vertical coordinate goes before the
        // hidden one, so with shows_z_upwards z is stored ahead of y.
        return save_resume_data(pen.count, pen.color, pen.old.y, pen.old.x, to_stored(at.x),
                                to_stored(upward()), to_stored(hidden()), at.kam_point_count,
                                to_stored(at.kam_orbit_value));
    }

    // False, with nothing changed, when there is nothing to continue from.
    bool resume(const calculation& calc) {
        orbit_pen saved = pen;
        std::int32_t kam_count = 0;
        decltype(to_stored(at.x)) x, y, z, kam_value;
        if (!load_resume_data(calc.resume_data, saved.count, saved.color, saved.old.y, saved.old.x, x, y, z,
                              kam_count, kam_value))
            return false;
        pen = saved;
        pen.make_valid(calc.image);
        // This leaves y and z at their defaults; the next two lines fill them according to the
        // choice of axis.
        at = {.x = from_stored(x), .kam_point_count = kam_count, .kam_orbit_value = from_stored(kam_value)};
        upward() = from_stored(y);
        hidden() = from_stored(z);
        return true;
    }
};

} // namespace

template <class Real>
image_status draw_orbit_2d(calculation& calc, const orbit_plan<Real>& plan) {
    orbit_progress<Real> orbit{flat_pen(calc), plan.orbit_start, plan.shows_z_upwards};
    const bool resumed = orbit.resume(calc);
    if (!resumed)
        calc.canvas.clear_image();

    const orbit_screen<Real> screen(calc.image);
    const symmetric_plotter plotter(flat_symmetry(calc), calc.canvas);
    point_file file(calc.settings.options.orbitsave, calc.user, resumed);
    bool omit_point = is_fixed_point<Real>; // that arithmetic only starts a line at its first visible point

    while (!calc.keys.key_pressed_after(work_per_point)) {
        orbit.pen.count_point();
        const landing place = screen.place(orbit.at.x, orbit.upward());
        if (place.lost)
            return image_status::complete;
        // The exchange runs only for a point on the image, so points off it do not use up the
        // omission.
        if (!place.pixel || std::exchange(omit_point, false))
            orbit.pen.move_to(place);
        else if (plan.counts_hits)
            plot_color_step(*place.pixel, calc.canvas, calc.image.num_colors, plotter);
        else
            orbit.pen.draw_to(place, plan.orbit_connect, plotter);

        if (plan.orbit_routine(orbit.at))
            return image_status::complete;
        file.write(orbit.at.x, orbit.at.y);
    }
    // The saved point has not been placed yet; a continued run begins with it.
    calc.progress.resume_data = orbit.save();
    return image_status::resumable;
}

template image_status draw_orbit_2d(calculation&, const orbit_plan<double>&);
template image_status draw_orbit_2d(calculation&, const orbit_plan<fixed_real>&);

} // namespace varquin
