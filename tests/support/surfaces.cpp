/*
 * Writes height maps as GIF files and reads Targa files back through netpbm's tgatoppm, so that an
 * independent program judges the output. Heights are stored as palette indices, which is what ties
 * height 128 to the colour sand.
 */
#include "support/surfaces.h"

#include <cstdio>
#include <stdexcept>

namespace varquin {

std::vector<rgb> varied_palette() {
    std::vector<rgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7),
                           static_cast<std::uint8_t>(i * 29)});
    palette[128] = sand;
    return palette;
}

void write_heights(const std::string& path, extent size, const std::function<int(int, int)>& height_at) {
    picture heights{size, {}};
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            heights.pixels.push_back(static_cast<std::uint8_t>(height_at(x, y)));
    write_with_giflib(path, heights, varied_palette());
}

void write_flat(const std::string& path, extent size) {
    write_heights(path, size, [](int, int) { return 128; });
}

true_color_picture read_targa(const std::string& path) {
    true_color_picture image;
    std::FILE* pipe = popen(("tgatoppm " + path).c_str(), "r");
    // The %*c takes exactly the one blank after 255; a space in the format would also swallow
    // pixel bytes that look like blanks.
    if (pipe && std::fscanf(pipe, "P6 %d %d 255%*c", &image.size.width, &image.size.height) == 2) {
        image.pixels.resize(static_cast<std::size_t>(image.size.width) * image.size.height);
        // Cut to the whole pixels that were read, so that at() throws for one that is absent.
        image.pixels.resize(std::fread(image.pixels.data(), sizeof(rgb), image.pixels.size(), pipe));
    }
    if (!pipe || pclose(pipe) != 0)
        throw std::runtime_error("tgatoppm cannot read " + path);
    return image;
}

int difference(rgb a, rgb b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

} // namespace varquin
