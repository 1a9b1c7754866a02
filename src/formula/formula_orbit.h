// Runs a compiled formula as the orbit of the pixels.
#pragma once

#include "engine/orbit.h"
#include "formula/formula_program.h"

namespace varquin {

// The orbit is the variable "z", and it goes on while the real part of the last statement is not 0. The
// variables keep their values from one pixel to the next.
std::unique_ptr<orbit_routine> make_formula_orbit(formula_program program, const image_constants& image,
                                                  const type_options& options);

} // namespace varquin
