// How colour indices become pixel values: through real colour cells where the display has them, and through a
// table on a true-colour display.
#pragma once

#include "image/colors.h"

#include <X11/Intrinsic.h>

#include <array>
#include <memory>

namespace varquin {

class color_backend {
public:
    virtual ~color_backend() = default;

    // Makes the palette the one that is seen. True when the pixel values have changed, so that whatever was
    // drawn with them must be drawn again.
    virtual bool store_palette(const color_table& palette) = 0;

    std::array<Pixel, 256> pixel_of_index{};
    int num_colors = 256;
    bool shared = false; // the colours belong to others, and nothing can be stored
};

struct color_wishes {
    bool share = false;
    bool private_colormap = false;
};

// For the canvas of the given top-level shell.
std::unique_ptr<color_backend> allocate_colors(Widget toplevel, Widget canvas, color_wishes wishes);

} // namespace varquin
