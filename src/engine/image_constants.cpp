/*
 * Derives the bailout and closeness values that depend on other constants, and inverts points in a
 * circle.
 */
#include "engine/image_constants.h"

#include <cmath>
#include <limits>

namespace varquin {

void image_constants::set_bailout_limit(double limit) {
    bailout_limit = limit;
    bailout_root = std::sqrt(limit);
    const fixed scaled = to_fixed(limit, fixed_shift);
    // A limit whose fixed value is not positive becomes the largest one.
    bailout_limit_fixed = scaled > 0 ? scaled : INT32_MAX;
    bailout_root_fixed = to_fixed(bailout_root, fixed_shift);
}

void image_constants::remake_closeness() {
    const fixed min_step_fixed = double_to_fixed(min_step, fixed_shift);
    const std::int64_t halvings = std::abs(std::int64_t{periodicity_check});
    // A 32-bit value cannot be shifted by 32 or more, so the result is then 0.
    closeness = halvings < 32 ? from_fixed(min_step_fixed >> halvings, fixed_shift) : 0;
}

complex_double image_constants::invert_pixel_float(complex_double z) const {
    using single = std::numeric_limits<float>;
    const complex_double offset = z - inversion->inversion_center;
    const double distance = norm(offset);
    // The cap avoids dividing by zero at the centre.
    const double scale = distance > single::min() ? inversion->inversion_radius / distance : single::max();
    return offset * scale + inversion->inversion_center;
}

} // namespace varquin
