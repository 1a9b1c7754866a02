// Bifurcation diagrams: each column shows where a population ends up at that column's growth rate.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_status bifurcation_calc(calculation& calc);
image_status biflambda_calc(calculation& calc);
image_status bifstewart_calc(calculation& calc);
image_status bif_eq_sinpi_calc(calculation& calc);
image_status bif_plus_sinpi_calc(calculation& calc);
image_status bifmay_calc(calculation& calc);

} // namespace varquin
