// The set-up that comes before every calculation.
#pragma once

#include "engine/calc_progress.h"
#include "engine/image_constants.h"

namespace varquin {

// Settles the arithmetic, the bailout and the coordinate tables of an image of this size. The settings take
// on what is really going to be drawn: the row of the arithmetic in force, corners that it can resolve, and
// the automatic inversion values. An image that cannot keep its view is no longer resumable.
image_constants calc_init(user_settings& settings, type_table types, extent size, int num_colors,
                          image_status& calc_state);

// Whether an image that was set up from these corners would be calculated at exactly the same points.
bool gives_same_points(const view_corners& view, const image_constants& image);

} // namespace varquin
