/*
 * Works out where pixels lie in the plane, and the reverse, treating a view as a parallelogram
 * given by its top-left corner, an edge across and an edge down. One table entry per column and
 * one per row are added to get a pixel's point, skew included. Building the tables leaves the
 * given view alone and reports the corners reached, while clamping rewrites the view in place.
 */
#include "engine/coordinate_tables.h"

#include "base/text.h"
#include "settings/view.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varquin {
namespace {

using corner_points = std::array<complex_double, 4>;

// The order matters: clamp_corners_to_limits passes the first three to view_through, and the
// fourth counts only for the extent.
corner_points corners_of(const view_corners& view) {
    return {top_left(view), bottom_right(view), bottom_left(view), top_right(view)};
}

struct interval {
    double low;
    double high;
};

interval range_of(const corner_points& points, double complex_double::*part) {
    const auto [low, high] = std::ranges::minmax(points, {}, part);
    return {low.*part, high.*part};
}

double longer_side(const corner_points& points) {
    const interval x = range_of(points, &complex_double::x);
    const interval y = range_of(points, &complex_double::y);
    return std::max(x.high - x.low, y.high - y.low);
}

bool ratio_out_of_range(double actual, double wanted) {
    return wanted != 0 && (actual / wanted < 0.95 || actual / wanted > 1.05);
}

bool comes_near(complex_double actual, complex_double wanted) {
    return !ratio_out_of_range(actual.x, wanted.x) && !ratio_out_of_range(actual.y, wanted.y);
}

std::vector<complex_double> repeated_sums(complex_double start, complex_double step, int count) {
    std::vector<complex_double> sums(count, start);
    for (int i = 1; i < count; ++i)
        sums[i] = sums[i - 1] + step;
    return sums;
}

void nudge_up(double& value) {
    value += value * 5e-16;
}

// Pulls apart the coordinates of a view that is narrower than a double can tell.
void keep_apart(double& low, double& high, double& third, double center) {
    if (center == low) {
        // The high edge moves first, because the low one is then moved by the same distance from
        // the centre.
        nudge_up(high);
        low -= high - center;
    }
    if (center == third)
        nudge_up(third);
}

// The result is signed: with a limit of 3.99 the range -4.5 to 1 gives -0.51, and subtracting that
// brings the low end back to -3.99.
double overshoot(interval range, double limit) {
    return range.low < -limit ? range.low + limit : std::max(range.high - limit, 0.0);
}

} // namespace

fixed double_to_fixed(double value, int shift) {
    return saturate<fixed>(std::round(std::ldexp(value, shift)));
}

coordinate_tables build_coordinate_tables(const view_corners& view, extent size,
                                          std::optional<int> fixed_shift) {
    const auto representable = [&](complex_double z) {
        if (!fixed_shift)
            return z;
        const complex_fixed rounded{double_to_fixed(z.x, *fixed_shift), double_to_fixed(z.y, *fixed_shift)};
        return from_fixed(rounded, *fixed_shift);
    };
    const auto as_corner = [&](complex_double z) {
        return fixed_shift ? complex_double{round_to_digits(z.x, 9), round_to_digits(z.y, 9)} : z;
    };

    coordinate_tables grid;
    const complex_double start = representable(top_left(view));
    // The first and last pixels lie on the edges, so 800 columns have 799 steps between them.
    grid.column_step = across(view) / (size.width - 1);
    grid.row_step = down(view) / (size.height - 1);
    grid.by_column = repeated_sums({start.x, 0}, representable(grid.column_step), size.width);
    grid.by_row = repeated_sums({0, start.y}, representable(grid.row_step), size.height);

    // With a shift of 28 a step of 2^-30 is 0.25 units and rounds to 0. The table then spans 0,
    // the ratio 0 is below 0.95, and the view counts as unresolved.
    grid.resolved = comes_near(grid.by_column.back() - grid.by_column.front(), across(view)) &&
                    comes_near(grid.by_row.back() - grid.by_row.front(), down(view));
    grid.corners = view_through(as_corner(start), as_corner(grid.point_of({size.width - 1, size.height - 1})),
                                as_corner(grid.point_of({0, size.height - 1})));
    return grid;
}

namespace {

double cross(complex_double a, complex_double b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

fraction_map::fraction_map(const view_corners& view)
    : origin_(top_left(view)), across_(across(view)), down_(down(view)), area_(cross(across_, down_)) {}

// Cramer's rule for offset = fx * across + fy * down. With edges (4, 0) and (0, -3) the area is
// -12, and an offset of (2, -1.5) gives -6 / -12 = 0.5 for both parts. Parallel edges have area 0
// and give no usable fraction.
complex_double fraction_map::operator()(complex_double z) const {
    const complex_double offset = z - origin_;
    return complex_double{cross(offset, down_), cross(across_, offset)} / area_;
}

complex_double fraction_of(const view_corners& view, complex_double z) {
    return fraction_map(view)(z);
}

complex_double point_at(const view_corners& view, complex_double fraction) {
    return top_left(view) + across(view) * fraction.x + down(view) * fraction.y;
}

double longer_side(const view_corners& view) {
    return longer_side(corners_of(view));
}

complex_double clamp_corners_to_limits(view_corners& view, double factor, int fixed_shift) {
    const double limit = fixed_shift <= 23 ? 32767.99 : fixed_shift <= 28 ? 31.99 : 3.99;
    const complex_double center = center_of(view);
    keep_apart(view.corner_xmin, view.corner_xmax, view.corner_x3rd, center.x);
    keep_apart(view.corner_ymin, view.corner_ymax, view.corner_y3rd, center.y);

    corner_points points = corners_of(view);
    const auto scale = [&](double by) {
        for (complex_double& corner : points)
            corner = (corner - center) * by + center;
    };
    if (factor != 1)
        scale(factor);
    // Shrinking comes before shifting: once the longer side is at most twice the limit, a range
    // can stick out at one end only, and one shift is enough. A side of 10 with a limit of 3.99 is
    // scaled by 7.98 / 10 = 0.798.
    if (const double fit = 2 * limit / longer_side(points); fit < 1)
        scale(fit);

    const complex_double shift{overshoot(range_of(points, &complex_double::x), limit),
                               overshoot(range_of(points, &complex_double::y), limit)};
    // The shift is subtracted, so a negative part in the returned value means that the view moved
    // to higher coordinates.
    view = view_through(points[0] - shift, points[1] - shift, points[2] - shift);
    snap_corner_edges(view);
    return shift;
}

} // namespace varquin
