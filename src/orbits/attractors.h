// The flows and maps that the orbit types follow. Each function makes a plan from the type's parameters.
#pragma once

#include "orbits/orbit_plan.h"
#include "settings/fractal_settings.h"

namespace varquin {

// These exist in both arithmetics.
template <class Real>
orbit_plan<Real> lorenz_plan(const type_params& params);
template <class Real>
orbit_plan<Real> rossler_plan(const type_params& params);
template <class Real>
orbit_plan<Real> henon_plan(const type_params& params);

// A step size that is not positive is replaced in `params`.
template <class Real>
orbit_plan<Real> kamtorus_plan(type_params& params);

// The Lorenz flow of (x + iy)^(n/2), which has n lobes in place of two.
orbit_plan<double> lorenz3d1_plan(const type_params& params);
orbit_plan<double> lorenz3d3_plan(const type_params& params);
orbit_plan<double> lorenz3d4_plan(const type_params& params);

orbit_plan<double> pickover_plan(const type_params& params);
orbit_plan<double> gingerbreadman_plan(const type_params& params);
orbit_plan<double> hopalong_plan(const type_params& params);
orbit_plan<double> martin_plan(const type_params& params);
orbit_plan<double> icons_plan(const type_params& params);

} // namespace varquin
