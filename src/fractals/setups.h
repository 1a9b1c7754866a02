// The set-ups that the escape-time families share: how an image is planned, and where a pixel's orbit starts.
// In a Mandelbrot form the pixel is the constant c; in a Julia form it is the starting value.
#pragma once

#include "engine/calculation.h"

#include <initializer_list>

namespace varquin {

// A plan with the row's own symmetry.
image_plan mandel_plan(const calculation& calc, std::unique_ptr<orbit_routine> routine);

// The same with parameters 1 and 2 as the constant, and with the finite attractors that the orbits of the
// given critical points lead to.
image_plan julia_plan(calculation& calc, std::unique_ptr<orbit_routine> routine,
                      std::initializer_list<complex_double> critical_points = {complex_double{}});

template <auto Start, auto Step>
image_plan mandel_plan(const calculation& calc) {
    return mandel_plan(calc, make_orbit_routine<Start, Step>());
}

template <auto Start, auto Step>
image_plan julia_plan(calculation& calc) {
    return julia_plan(calc, make_orbit_routine<Start, Step>());
}

// An orbit routine for a step that carries values of its own.
template <auto Start, class Step>
std::unique_ptr<orbit_routine> make_orbit_routine(Step step) {
    return make_orbit_routine([](orbit_state& orbit, const image_constants& image) { Start(orbit, image); },
                              std::move(step));
}

// The floating-point set-ups are inline, so that the loop around a type's step holds the whole orbit in
// registers.

// Starts at the pixel.
inline void plain_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    orbit.old_z = image.pixel_point(orbit.pixel);
}

// The same, and keeps it in `orbit_temp` too.
inline void julia_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    orbit.old_z = orbit.orbit_temp = image.pixel_point(orbit.pixel);
}
void julia_per_pixel_int(orbit_state& orbit, const image_constants& image);

// Starts at the pixel or at the user's initial point, perturbed by parameters 1 and 2.
inline void mandel_style_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    orbit.orbit_constant = image.pixel_point(orbit.pixel);
    const bool given = image.use_initorbit == orbit_start::given_point;
    orbit.old_z = (given ? image.initial_orbit_point : orbit.orbit_constant) + image.complex_param1;
}
void mandel_style_per_pixel_int(orbit_state& orbit, const image_constants& image);

// The same, but it keeps the pixel in `orbit_temp` and serves the bof60 and bof61 colourings.
inline void mandel_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    mandel_style_per_pixel_float(orbit, image);
    orbit.orbit_temp = orbit.orbit_constant;
    if (image.starts_at_parameter) {
        orbit.old_z = image.complex_param1;
        orbit.color_iter = -1;
    }
}
void mandel_per_pixel_int(orbit_state& orbit, const image_constants& image);

// `mandel_per_pixel_float` for a type that starts at a critical point instead of the pixel.
inline void start_at_critical_point(complex_double critical_point, orbit_state& orbit,
                                    const image_constants& image) {
    mandel_per_pixel_float(orbit, image);
    if (image.use_initorbit == orbit_start::standard && !image.starts_at_parameter)
        orbit.old_z = critical_point + image.complex_param1;
}

} // namespace varquin
