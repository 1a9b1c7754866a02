// The affine map from the plane of a fractal to the pixels of its image.
#pragma once

#include "image/geometry.h"
#include "settings/fractal_settings.h"

#include <optional>

namespace varquin {

template <class Real>
struct affine_map {
    Real a, b, e;
    Real c, d, f;

    Real column(Real x, Real y) const { return a * x + b * y + e; }
    Real row(Real x, Real y) const { return c * x + d * y + f; }
};

using screen_map = affine_map<double>;

// The map that takes the view's corners to the corner pixels. Nothing when they lie on one line, or nearly.
std::optional<screen_map> setup_screen_conversion(const view_corners& view, extent size);

} // namespace varquin
