// The outlines that help to judge a preview: a box whose diagonal points along the light, and the box that
// holds the surface.
#pragma once

#include "threed/projection.h"
#include "threed/surface_painter.h"

namespace varquin {

void draw_preview_outlines(const surface_setup& setup, const planar_projection& plane,
                           surface_painter& painter);

// A sphere has only the light's box.
void draw_preview_outlines(const surface_setup& setup, const sphere_projection& sphere,
                           surface_painter& painter);

} // namespace varquin
