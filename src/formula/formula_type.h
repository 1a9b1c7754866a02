// The fractal type "formula", which draws the chosen entry of a formula file.
#pragma once

#include "engine/calculation.h"
#include "formula/formula_program.h"

namespace varquin {

struct loaded_formula {
    formula_program program;
    symmetry_code symmetry;
};

// Loads and compiles the chosen formula, and sets `formula_max_fn`. Nothing when none is chosen, or when it
// cannot be used, which has then been reported.
std::optional<loaded_formula> run_formula(user_settings& settings, host& user);

// The image set-up. It reads the file afresh, so an edited formula takes effect with the next image.
image_plan formula_per_image(calculation& calc);

} // namespace varquin
