// Many orbits of the fast path at once, in the widest vector registers that the processor has.
#pragma once

#include "engine/quadratic_orbit.h"
#include "image/keyboard.h"

#include <span>

namespace varquin {

using float_orbit = quadratic_orbit<float_arithmetic>;

// Takes newly started orbits to exactly the ends that `advance` would take them to. Some it leaves to the
// caller, and after a key all the rest: those still go on.
void finish_orbits(std::span<float_orbit> orbits, const float_orbit::limits& limit, keyboard& keys);

} // namespace varquin
