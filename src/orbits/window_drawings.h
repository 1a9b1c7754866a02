// What the Julia and orbit window shows for one point, drawn a step at a time.
#pragma once

#include "engine/orbit.h"
#include "orbits/window_plotter.h"

#include <functional>
#include <random>

namespace varquin {

// Each call draws a little more. False when there is nothing left to draw.
using window_drawing = std::function<bool()>;

// The Julia set of z^2 + c, from a breadth-first search through the preimages of its fixed points. A pixel's
// colour is the number of times that it was hit.
window_drawing julia_by_queue(const window_plotter& plotter, complex_double c, int num_colors);

// How a walk chooses between the two preimages. It outlives the walk.
struct walk_rule {
    int method = 0; // the digit that the user pressed
    int state = 0;
    int counter = 0;
    std::minstd_rand random;
    std::int64_t steps_taken = 0; // since the window was opened, which gives the colour
};

// The same set from one endless chain of preimages.
window_drawing julia_by_walk(const window_plotter& plotter, complex_double c, int num_colors,
                             walk_rule& rule);

// The orbit that a type's routine gives pixel (0, 0) of the image, with that pixel's point in the middle.
window_drawing orbit_of_first_pixel(const window_plotter& plotter, orbit_routine& routine, orbit_state orbit,
                                    const image_constants& image);

} // namespace varquin
