/*
 * Chooses how colour indices become pixels on the display, and brings a new palette to the screen.
 * allocate_colors picks one backend by the visual's class and the caller's wishes; from then on
 * pixel_of_index is read and store_palette called on that object. On a TrueColor visual a new
 * palette gives new pixel values and calls for a redraw, while with colour cells the pixels stay
 * and the colormap changes beneath them. The shared backends ignore the palette.
 */
#include "display/color_backend.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

namespace varquin {
namespace {

class true_colors final : public color_backend {
public:
    explicit true_colors(const Visual& visual) : visual_(visual) {}

    bool store_palette(const color_table& palette) override {
        std::ranges::transform(palette, pixel_of_index.begin(), [&](rgb color) {
            return placed(color.red, visual_.red_mask) | placed(color.green, visual_.green_mask) |
                   placed(color.blue, visual_.blue_mask);
        });
        return true;
    }

private:
    // Scales a component to the width of its mask, so that 255 fills it.
    static Pixel placed(std::uint8_t component, Pixel mask) {
        // The shifted mask is the largest value the field can hold, and 127 rounds to the nearest
        // step. With mask 0xF800 the shift is 11 and the largest value 31, so component 128 gives
        // (3968 + 127) / 255 = 16, and the pixel part is 0x8000.
        const int shift = std::countr_zero(mask);
        return (component * (mask >> shift) + 127) / 255 << shift;
    }

    const Visual& visual_;
};

class color_cells final : public color_backend {
public:
    color_cells(Display* display, Colormap colormap, const std::vector<Pixel>& cells)
        : display_(display), colormap_(colormap) {
        // With fewer than 256 cells the indices wrap round: of 16 cells, index 17 shares the pixel
        // of index 1. There must be at least one cell, since their number is the divisor.
        num_colors = static_cast<int>(cells.size());
        for (std::size_t i = 0; i < pixel_of_index.size(); ++i)
            pixel_of_index[i] = cells[i % cells.size()];
    }

    bool store_palette(const color_table& palette) override {
        const auto wide = [](std::uint8_t component) { return static_cast<unsigned short>(component << 8); };
        std::vector<XColor> x_colors;
        // Stops at num_colors because later indices reuse the same cells, and storing them too
        // would overwrite the first colours.
        for (int i = 0; i < num_colors; ++i) {
            const auto [red, green, blue] = palette[i];
            x_colors.push_back(
                {pixel_of_index[i], wide(red), wide(green), wide(blue), DoRed | DoGreen | DoBlue, 0});
        }
        XStoreColors(display_, colormap_, x_colors.data(), num_colors);
        return false;
    }

private:
    Display* display_;
    Colormap colormap_;
};

// Each index is drawn as the pixel of its own number, in whatever colour that has.
class shared_colors final : public color_backend {
public:
    shared_colors() {
        shared = true;
        std::iota(pixel_of_index.begin(), pixel_of_index.end(), 0);
    }

    // On a display without colour cells there are only black and white.
    explicit shared_colors(const Screen& screen) {
        shared = true;
        num_colors = 2;
        for (std::size_t i = 0; i < pixel_of_index.size(); ++i)
            pixel_of_index[i] = i % 2 == 0 ? screen.black_pixel : screen.white_pixel;
    }

    bool store_palette(const color_table&) override { return false; }
};

std::unique_ptr<color_backend> private_cells(Widget toplevel, Widget canvas, Visual* visual) {
    Display* display = XtDisplay(toplevel);
    // AllocAll makes every cell of the new colormap writable by this program, so the cells are
    // just numbered from 0. Both widgets must have their windows by now.
    const Colormap colormap = XCreateColormap(display, XtWindow(toplevel), visual, AllocAll);
    for (Widget widget : {toplevel, canvas})
        XSetWindowColormap(display, XtWindow(widget), colormap);
    // Rounded down to a power of two: a map of 200 entries gives 128 cells.
    std::vector<Pixel> cells(std::bit_floor(static_cast<unsigned>(std::min(visual->map_entries, 256))));
    std::iota(cells.begin(), cells.end(), 0);
    return std::make_unique<color_cells>(display, colormap, cells);
}

// As many cells of the screen's own colormap as can be had, in a power of two.
std::unique_ptr<color_backend> public_cells(Display* display, const Screen& screen) {
    // A depth of 8 or more tries 256 cells, then 128, and so on down to 2. The null result lets
    // the caller fall back on sharing.
    for (unsigned count = 1U << std::min(screen.root_depth, 8); count >= 2; count /= 2) {
        std::vector<Pixel> cells(count);
        if (XAllocColorCells(display, screen.cmap, False, nullptr, 0, cells.data(), count))
            return std::make_unique<color_cells>(display, screen.cmap, cells);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<color_backend> allocate_colors(Widget toplevel, Widget canvas, color_wishes wishes) {
    const Screen& screen = *XtScreen(toplevel);
    Visual* visual = screen.root_visual;
    // Tested before the wishes, so neither of them has an effect on a TrueColor visual.
    if (visual->c_class == TrueColor)
        return std::make_unique<true_colors>(*visual);

    const bool colormap_writable = visual->c_class != StaticGray && visual->c_class != StaticColor;
    if (wishes.share)
        return colormap_writable ? std::make_unique<shared_colors>()
                                 : std::make_unique<shared_colors>(screen);
    if (colormap_writable) {
        if (wishes.private_colormap)
            return private_cells(toplevel, canvas, visual);
        if (auto cells = public_cells(XtDisplay(toplevel), screen))
            return cells;
    }
    fmt::print(stderr, "Couldn't allocate any colors\nAttempting to share colors\n");
    return std::make_unique<shared_colors>();
}

} // namespace varquin
