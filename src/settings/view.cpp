#include "settings/view.h"

#include <cmath>

namespace varquin {
namespace {

// `third` belongs on `near_edge` in an upright view and on `far_edge` in one turned a quarter. A snap that
// would flatten the view to a line is not made.
void snap(double& third, double near_edge, double far_edge, bool may_snap_near, bool may_snap_far) {
    const double to_near = std::abs(third - near_edge);
    const double to_far = std::abs(far_edge - third);
    if (10000 * to_near < to_far && may_snap_near)
        third = near_edge;
    else if (to_near > 10000 * to_far && may_snap_far)
        third = far_edge;
}

} // namespace

view_corners center_mag_to_corners(const center_mag& view) {
    const double half_height = 1 / view.magnification;
    const double half_width = half_height / 0.75;
    const auto [x, y] = view.center;
    return upright_view(x - half_width, x + half_width, y - half_height, y + half_height);
}

std::optional<center_mag> corners_to_center_mag(const view_corners& view) {
    const double width = view.corner_xmax - view.corner_xmin;
    const double height = view.corner_ymax - view.corner_ymin;
    const double ratio = height / width;
    // In a very deep view, rounding alone can spoil the ratio.
    const bool proportioned = width > 1e-8 ? ratio > 0.74 && ratio < 0.76 : ratio >= 0.66 && ratio <= 0.84;
    if (is_rotated_or_skewed(view) || width < 0 || !proportioned)
        return std::nullopt;
    return center_mag{{view.corner_xmin + width / 2, view.corner_ymin + height / 2}, 1 / (height / 2)};
}

void snap_corner_edges(view_corners& view) {
    snap(view.corner_x3rd, view.corner_xmin, view.corner_xmax, view.corner_ymax != view.corner_y3rd,
         view.corner_ymin != view.corner_y3rd);
    snap(view.corner_y3rd, view.corner_ymin, view.corner_ymax, view.corner_xmax != view.corner_x3rd,
         view.corner_xmin != view.corner_x3rd);
}

void aspect_ratio_crop(view_corners& view, float old_aspect, float new_aspect) {
    const bool narrower = new_aspect > old_aspect;
    const double kept = narrower ? old_aspect / new_aspect : new_aspect / old_aspect;
    const complex_double margin = (narrower ? across(view) : down(view)) * ((1 - kept) / 2);
    view = view_through(top_left(view) + margin, bottom_right(view) - margin,
                        narrower ? bottom_left(view) + margin : bottom_left(view) - margin);
}

} // namespace varquin
