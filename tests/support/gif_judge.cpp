/*
 * Reads and writes GIF files with giflib, as a second opinion on GIF files, and makes pictures and
 * palettes to fill them with. Reading copies everything into plain vectors, so the result outlives
 * the giflib handle.
 */
#include "support/gif_judge.h"

#include <gif_lib.h>

#include <random>

namespace varquin {

judged_gif read_with_giflib(const std::string& path) {
    // Closes the file on the throw below as well; a null pointer from a failed open is not passed
    // to it.
    const auto close = [](GifFileType* gif) { DGifCloseFile(gif, nullptr); };
    const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpenFileName(path.c_str(), nullptr));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        throw std::runtime_error("giflib cannot read " + path);

    judged_gif judged{{gif->SWidth, gif->SHeight}, {}, {}, {}};
    for (const GifColorType color : std::span(gif->SColorMap->Colors, gif->SColorMap->ColorCount))
        judged.palette.push_back({color.Red, color.Green, color.Blue});
    for (const SavedImage& image : std::span(gif->SavedImages, gif->ImageCount)) {
        const GifImageDesc& place = image.ImageDesc;
        judged.offsets.push_back({place.Left, place.Top});
        // RasterBits belongs to giflib and goes when the file is closed, so the pixels are copied.
        judged.images.push_back(
            {{place.Width, place.Height}, {image.RasterBits, image.RasterBits + place.Width * place.Height}});
    }
    return judged;
}

void write_with_giflib(const std::string& path, const picture& image, const std::vector<rgb>& palette,
                       bool interlaced) {
    std::vector<GifColorType> colors;
    for (const rgb color : palette)
        colors.push_back({color.red, color.green, color.blue});
    const int count = static_cast<int>(colors.size());
    const ColorMapObject map{count, GifBitSize(count), false, colors.data()};
    const auto [width, height] = image.size;

    // The false lets an existing file be overwritten.
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, nullptr);
    // A failed ASSERT returns from the function, which therefore has to return void.
    ASSERT_NE(gif, nullptr);
    EGifPutScreenDesc(gif, width, height, 8, 0, &map);
    EGifPutComment(gif, "to be skipped");
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
    // EGifPutLine wants a pointer to writable pixels, and the image is const.
    std::vector<std::uint8_t> pixels = image.pixels;
    // First row and step of the interlace passes. giflib stores rows in the order they are given,
    // so they are sorted here: ten rows go out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    const std::vector<std::pair<int, int>> four_passes = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& [first, step] : interlaced ? four_passes : std::vector{std::pair(0, 1)}) {
        for (int row = first; row < height; row += step)
            EGifPutLine(gif, &pixels[row * width], width);
    }
    EXPECT_EQ(EGifCloseFile(gif, nullptr), GIF_OK);
}

// The same seed gives the same picture on each run.
picture noise(extent size, int colors, unsigned seed) {
    std::mt19937 random(seed);
    picture image{size, std::vector<std::uint8_t>(size.width * size.height)};
    std::ranges::generate(image.pixels, [&] { return random() % colors; });
    return image;
}

// Runs from white down to black; four colours give 255, 170, 85, 0. It takes at least two, as the
// division is by colors - 1.
std::vector<rgb> grey_ramp(int colors) {
    std::vector<rgb> ramp;
    for (int i = 0; i < colors; ++i) {
        const auto level = static_cast<std::uint8_t>(255 - i * 255 / (colors - 1));
        ramp.push_back({level, level, level});
    }
    return ramp;
}

} // namespace varquin
