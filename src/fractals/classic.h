// The image set-ups of the classic escape-time types. Their formulas are in classic_orbits.h.
#pragma once

#include "engine/calculation.h"

namespace varquin {

// Each set-up turns the settings and image constants in `calc` into the plan for drawing one
// image, and does no drawing itself. It has to run before the pixels are calculated, because
// several set-ups also correct `calc.image`, which the orbit routines read. Where a formula has
// both a plain and an `_int` set-up, the latter works in fixed point.
image_plan mandel_setup_float(calculation& calc);
image_plan julia_setup_float(calculation& calc);
// Takes its symmetry from `calc.row` and uses the fast pixel routine without asking whether it
// applies.
image_plan quadratic_setup_int(calculation& calc);
image_plan manzpower_setup(calculation& calc);
image_plan julzpower_setup(calculation& calc);
// Raises `int_exponent` in `calc.image` to at least 1, as does its fixed-point twin.
image_plan quorbmandel_setup(calculation& calc);
image_plan quorbmandel_setup_int(calculation& calc);
image_plan quorbjulia_setup(calculation& calc);
image_plan quorbjulia_setup_int(calculation& calc);
image_plan cmplxquorbjul_setup(calculation& calc);
image_plan lambda_setup(calculation& calc);
// Changes a `periodicity_check` of 1 to 4 in `calc.image`; the next two set it to 0.
image_plan spider_setup(calculation& calc);
image_plan sierpinski_setup(calculation& calc);
image_plan unity_setup(calculation& calc);
image_plan mandel4_setup(calculation& calc);
image_plan mandel4_setup_int(calculation& calc);
image_plan julia4_setup(calculation& calc);
image_plan julia4_setup_int(calculation& calc);
image_plan manzzpwr_setup(calculation& calc);
image_plan julzzpwr_setup(calculation& calc);
image_plan cmplxquorbmand_setup(calculation& calc);
image_plan quorbmandelpwr_setup(calculation& calc);
image_plan vels_error_setup(calculation& calc);
image_plan tetrate_setup(calculation& calc);
image_plan mandellambda_setup(calculation& calc);
image_plan manowar_setup(calculation& calc);
image_plan manowarj_setup(calculation& calc);
image_plan barnsleym1_setup(calculation& calc);
image_plan barnsleyj1_setup(calculation& calc);
image_plan barnsleym2_setup(calculation& calc);
image_plan barnsleyj2_setup(calculation& calc);
image_plan barnsleym3_setup(calculation& calc);
image_plan barnsleyj3_setup(calculation& calc);
image_plan barnsleym3_setup_int(calculation& calc);
image_plan barnsleyj3_setup_int(calculation& calc);
image_plan circle_setup(calculation& calc);
image_plan magnet1m_setup(calculation& calc);
image_plan magnet1j_setup(calculation& calc);
image_plan magnet2m_setup(calculation& calc);
image_plan magnet2j_setup(calculation& calc);

// For the power types: whether repeated squaring can take the place of the general power.
bool uses_integer_power(const calculation& calc);

} // namespace varquin
