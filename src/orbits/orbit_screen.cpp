/*
 * Prepares the pen and the plotting area for flat pictures; an inside colour outside 1 to
 * num_colors - 1 becomes 1.
 */
#include "orbits/orbit_screen.h"

namespace varquin {

orbit_pen flat_pen(const calculation& calc) {
    orbit_pen pen{calc.image.num_colors, code_of(calc.settings.coloring.inside)};
    pen.make_valid(calc.image);
    return pen;
}

work_area flat_symmetry(calculation& calc) {
    return select_symmetry_plot(symmetry_in_force(calc.row.symmetry, calc.settings, calc.image), calc.image);
}

} // namespace varquin
