// The canvas sizes that suit a screen.
#pragma once

#include "image/geometry.h"

namespace varquin {

struct window_sizes {
    extent root_image;  // the screen
    extent root_aspect; // its proportions in lowest terms
    int menu_bar_height;
    extent max_visible; // the largest canvas that fits on it

    // Presets in the screen's proportions.
    extent tiny_window;
    extent small_window;
    extent large_window;
};

// For a canvas at this offset inside the main window.
window_sizes window_sizes_for(extent screen, point canvas_offset);

} // namespace varquin
