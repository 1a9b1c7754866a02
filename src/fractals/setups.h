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

// Starts at the pixel.
void plain_per_pixel_float(orbit_state& orbit, const image_constants& image);

// The same, and keeps it in `orbit_temp` too.
void julia_per_pixel_float(orbit_state& orbit, const image_constants& image);
void julia_per_pixel_int(orbit_state& orbit, const image_constants& image);

// Starts at the pixel or at the user's initial point, perturbed by parameters 1 and 2.
void mandel_style_per_pixel_float(orbit_state& orbit, const image_constants& image);
void mandel_style_per_pixel_int(orbit_state& orbit, const image_constants& image);

// The same, but it keeps the pixel in `orbit_temp` and serves the bof60 and bof61 colourings.
void mandel_per_pixel_float(orbit_state& orbit, const image_constants& image);
void mandel_per_pixel_int(orbit_state& orbit, const image_constants& image);

// `mandel_per_pixel_float` for a type that starts at a critical point instead of the pixel.
void start_at_critical_point(complex_double critical_point, orbit_state& orbit, const image_constants& image);

} // namespace varquin
