// The image set-ups of the types built on the selectable functions. Their formulas are in function_orbits.h.
#pragma once

#include "engine/calculation.h"

namespace varquin {

// These calls turn the user's functions and parameters into a plan that joins an orbit formula to
// a symmetry. The plan fixes the formula's variant, its weights and the symmetry when it is made.
// After a change of function or parameter, the set-up has to be called again.
image_plan sqr_fn_setup(calculation& calc);
image_plan sqr_recip_fn_setup(calculation& calc);
image_plan fn_plus_fn_setup(calculation& calc);
image_plan fn_times_fn_setup(calculation& calc);
image_plan fn_z_plus_z_setup(calculation& calc);
image_plan fn_z_squared_setup(calculation& calc);
image_plan fn_z_plus_fn_pix_setup(calculation& calc);
image_plan lambdafn_setup(calculation& calc);
image_plan mandelfn_setup(calculation& calc);
image_plan manfn_plus_zsqrd_setup(calculation& calc);
image_plan julfn_plus_zsqrd_setup(calculation& calc);
image_plan manfn_plus_exp_setup(calculation& calc);
image_plan julfn_plus_exp_setup(calculation& calc);
image_plan lambda_fn_or_fn_setup(calculation& calc);
image_plan julia_fn_or_fn_setup(calculation& calc);
image_plan manlam_fn_or_fn_setup(calculation& calc);
image_plan mandel_fn_or_fn_setup(calculation& calc);

} // namespace varquin
