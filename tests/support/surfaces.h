// Image files for the 3-D transform to draw, and its Targa files as netpbm reads them.
#pragma once

#include "support/gif_judge.h"

namespace varquin {

constexpr rgb sand{200, 153, 51};
constexpr rgb targa_background{51, 153, 200};

// Its colour 128 is `sand`.
std::vector<rgb> varied_palette();

void write_heights(const std::string& path, extent size, const std::function<int(int x, int y)>& height_at);

// At height 128 all over.
void write_flat(const std::string& path, extent size = default_canvas_size);

// A program that has been told to transform "in.gif".
struct transforming_program : test_program {
    explicit transforming_program(const std::string& options, extent size = default_canvas_size)
        : test_program("3d=yes filename=in.gif " + options, size) {}
};

struct true_color_picture {
    extent size;
    std::vector<rgb> pixels;

    rgb operator()(int x, int y) const { return pixels.at(y * size.width + x); }
};

// Throws if netpbm finds fault with the file.
true_color_picture read_targa(const std::string& path);

// The largest difference in any component.
int difference(rgb a, rgb b);

} // namespace varquin
