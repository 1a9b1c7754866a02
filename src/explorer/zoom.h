// Zooming and panning: from the box on the canvas to the corners of the next image.
#pragma once

#include "explorer/explorer.h"

namespace varquin {

// Button 1 went down on the canvas. Starts a drag, or says why this picture cannot be zoomed.
void press_on_canvas(explorer& state, point pointer);

bool can_pan(const explorer& state);
void pan_zoom_box(explorer& state);
void cancel_zoom_box(explorer& state);

enum class zoom_direction {
    in, // the box becomes the image
    out // the image shrinks into the box
};

// Uses up the shown box: sets the new corners, and the status so that only what is new gets calculated.
void apply_zoom_box(explorer& state, zoom_direction direction);

} // namespace varquin
