// The ways to start a calculation. Each returns when the image is finished or interrupted; one that refuses
// says why and changes nothing.
#pragma once

#include "explorer/explorer.h"
#include "explorer/zoom.h"

namespace varquin {

// "Create Image" and "Continue Calculation". A shown box is zoomed into, and a file that waits for the 3-D
// transform is drawn.
void create_image(explorer& state);

// "Zoom In" and "Zoom Out".
void zoom_with_box(explorer& state, zoom_direction direction);

// Shows the image so many places after the current one in the history, or before it for a negative number.
void restore_history_image(explorer& state, int places);

// Settles the size of the canvas and the place of the next image on it. False when none can be made there.
bool lay_out_canvas(explorer& state);

// Enters the current type, parameters and corners into the history.
void record_in_history(explorer& state);

// Shows the picture that has just been put on the canvas, lets it be zoomed and coloured, and rings the bell.
void present_image(explorer& state);

} // namespace varquin
