// The geometry of a view: other ways to give its corners, and ways to move them.
#pragma once

#include "settings/fractal_settings.h"

#include <optional>

namespace varquin {

constexpr view_corners upright_view(double xmin, double xmax, double ymin, double ymax) {
    return {xmin, xmax, ymin, ymax, xmin, ymin};
}

constexpr view_corners view_through(complex_double top_left, complex_double bottom_right,
                                    complex_double bottom_left) {
    return {top_left.x, bottom_right.x, bottom_right.y, top_left.y, bottom_left.x, bottom_left.y};
}

constexpr complex_double top_left(const view_corners& view) {
    return {view.corner_xmin, view.corner_ymax};
}

constexpr complex_double bottom_right(const view_corners& view) {
    return {view.corner_xmax, view.corner_ymin};
}

constexpr complex_double bottom_left(const view_corners& view) {
    return {view.corner_x3rd, view.corner_y3rd};
}

constexpr complex_double top_right(const view_corners& view) {
    return top_left(view) + bottom_right(view) - bottom_left(view);
}

constexpr complex_double center_of(const view_corners& view) {
    return (top_left(view) + bottom_right(view)) / 2;
}

// The image's edges as vectors: from left to right, and from top to bottom.
constexpr complex_double across(const view_corners& view) {
    return bottom_right(view) - bottom_left(view);
}

constexpr complex_double down(const view_corners& view) {
    return bottom_left(view) - top_left(view);
}

constexpr bool is_rotated_or_skewed(const view_corners& view) {
    return view.corner_x3rd != view.corner_xmin || view.corner_y3rd != view.corner_ymin;
}

// An upright 4:3 view whose height is 2 / magnification.
struct center_mag {
    complex_double center;
    double magnification = 1;
};

view_corners center_mag_to_corners(const center_mag& view);

// Nothing for a view that is rotated, skewed, mirrored or not nearly 4:3.
std::optional<center_mag> corners_to_center_mag(const view_corners& view);

// Moves a third corner that rounding has left very near an edge onto it.
void snap_corner_edges(view_corners& view);

// Crops the view about its centre from one ratio of height to width to another.
void aspect_ratio_crop(view_corners& view, float old_aspect, float new_aspect);

} // namespace varquin
