// Finite attractors: the cycles that the inside of a Julia set falls into.
#pragma once

#include "base/complex.h"

#include <vector>

namespace varquin {

struct calculation;
struct image_plan;

struct finite_attractor {
    complex_double z;
    int period = 1;
};

using attractor_list = std::vector<finite_attractor>;

// The attractor that `z` has come near enough to count as caught, or null.
const finite_attractor* attractor_near(const attractor_list& attractors, complex_double z);

// Follows the plan's orbit from `start`, and adds the attractor that it settles on, if any. It does so only
// when attractors are asked for or already known. Once one is known, periodicity checking is off.
void find_julia_attractors(calculation& calc, image_plan& plan, complex_double start);

} // namespace varquin
