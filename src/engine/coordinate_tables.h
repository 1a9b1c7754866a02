// The point in the complex plane of every pixel, and the way back from a point to its pixel.
#pragma once

#include "base/fixed_point.h"
#include "image/geometry.h"
#include "settings/fractal_settings.h"

#include <optional>
#include <vector>

namespace varquin {

// Rounds half away from zero.
fixed double_to_fixed(double value, int shift);

// The tables are built by repeated addition, so they end a little off the corners that they were built from.
// In fixed point every entry is a whole number of fixed-point steps, which a double holds exactly.
struct coordinate_tables {
    std::vector<complex_double> by_column; // x, and the skew in y
    std::vector<complex_double> by_row;    // the skew in x, and y
    complex_double column_step;
    complex_double row_step;

    view_corners corners;  // where the tables really end
    bool resolved = false; // the arithmetic was fine enough to tell the pixels apart

    complex_double point_of(point pixel) const { return by_column[pixel.x] + by_row[pixel.y]; }
};

// With a shift the tables are for fixed point, otherwise for floating point.
coordinate_tables build_coordinate_tables(const view_corners& view, extent size,
                                          std::optional<int> fixed_shift);

// Where a point lies in a view: (0, 0) is the top-left corner and (1, 1) the bottom-right one.
complex_double fraction_of(const view_corners& view, complex_double z);

// The same for many points of one view, whose geometry it works out once.
class fraction_map {
public:
    explicit fraction_map(const view_corners& view);
    complex_double operator()(complex_double z) const;

private:
    complex_double origin_;
    complex_double across_;
    complex_double down_;
    double area_; // of the parallelogram of the two edges
};

// The point at such fractions.
complex_double point_at(const view_corners& view, complex_double fraction);

// Scales the view about its centre, then shrinks and shifts it into the range that numbers with so many
// fraction bits can hold. Returns how far it was shifted.
complex_double clamp_corners_to_limits(view_corners& view, double factor, int fixed_shift);

// The longer side of the view's bounding box.
double longer_side(const view_corners& view);

} // namespace varquin
