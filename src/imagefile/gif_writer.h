// Builds the GIF file of one image, row by row.
#pragma once

#include "image/colors.h"
#include "imagefile/lzw.h"

namespace varquin {

struct gif_layout {
    extent size;
    bool two_colors = false; // only the pixel values 0 and 1 occur
    bool gif87a = false;     // the older format, which has neither an aspect nor extension blocks
    double pixel_aspect = 1; // the width of a pixel over its height
};

class gif_writer {
public:
    gif_writer(const gif_layout& layout, const color_table& palette);

    void write_pixels(byte_span pixels) { encoder_.write(pixels); }

    // The whole file, with these blocks after the pixels. It can be read even if rows are missing.
    bytes finish(byte_span extension_blocks = {}) &&;

private:
    bytes file_;
    lzw_encoder encoder_;
};

} // namespace varquin
