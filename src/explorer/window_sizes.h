// The canvas sizes that suit a screen.
#pragma once

#include "image/geometry.h"

#include <string>
#include <vector>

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

struct size_preset {
    std::string label;
    extent size;
    bool starts_group;
};

// The sizes that the resize dialog offers: in 4:3, in the screen's proportions, and the limits.
std::vector<size_preset> size_presets(const window_sizes& screen);

// Of the sizes that an image can be calculated at.
extent nearest_image_size(extent size);

// Tells the user that a canvas of this size will be given the nearest one instead.
std::string out_of_range_notice(extent size);

} // namespace varquin
