// GIF files as giflib reads and writes them, to judge ours by.
#pragma once

#include "support/harness.h"

namespace varquin {

struct judged_gif {
    extent screen;
    std::vector<rgb> palette;
    std::vector<point> offsets;
    std::vector<picture> images;
};

// Throws if giflib finds fault with the file.
judged_gif read_with_giflib(const std::string& path);

void write_with_giflib(const std::string& path, const picture& image, const std::vector<rgb>& palette,
                       bool interlaced = false);

picture noise(extent size, int colors = 256, unsigned seed = 1);
std::vector<rgb> grey_ramp(int colors = 256);

} // namespace varquin
