// Draws one orbit as a flat picture, until it ends, strays too far or a key stops it.
#pragma once

#include "engine/calculation.h"
#include "orbits/orbit_plan.h"

namespace varquin {

template <class Real>
image_status draw_orbit_2d(calculation& calc, const orbit_plan<Real>& plan);

// The routine of a type whose plan comes from a function of attractors.h.
template <auto MakePlan>
image_status orbit_2d(calculation& calc) {
    return draw_orbit_2d(calc, MakePlan(calc.settings.iteration.params));
}

} // namespace varquin
