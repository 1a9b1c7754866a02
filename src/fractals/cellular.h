// The type "cellular": a line of cells, each of which follows from the sum of its neighbours in the row
// above.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_status cellular_calc(calculation& calc);

// Continues the automaton from the generation that a row of the canvas shows.
bytes cellular_resume_data(int row);

} // namespace varquin
