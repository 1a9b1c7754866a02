// Draws 40 points for each iteration of an orbit in space, for one eye or for two.
#pragma once

#include "engine/calculation.h"
#include "orbits/orbit_plan.h"
#include "threed/stereo_passes.h"

namespace varquin {

// Takes the place of the pen, whose colour follows the time, for a point that has landed on a pixel.
using point_painter = std::function<void(point pixel, const eye_plotter& eye)>;

// One stereo pass. False when a key stopped it.
template <class Real>
bool draw_orbit_pass(calculation& calc, const orbit_plan<Real>& plan, std::span<const eye_plotter> eyes,
                     const point_painter& paint = {});

// Runs the passes of a picture that cannot be continued.
image_status draw_in_space(calculation& calc, stereo_subject subject, const stereo_drawing& draw);

// The routine of a type whose plan comes from a function of attractors.h.
template <auto MakePlan>
image_status orbit_3d(calculation& calc) {
    const auto plan = MakePlan(calc.settings.iteration.params);
    return draw_in_space(calc, stereo_subject::orbit, [&](std::span<const eye_plotter> eyes) {
        return draw_orbit_pass(calc, plan, eyes);
    });
}

} // namespace varquin
