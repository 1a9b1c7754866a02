// Where the points of an orbit land on the image, and the pen that draws them there.
#pragma once

#include "engine/calculation.h"
#include "orbits/fixed_real.h"
#include "orbits/screen_map.h"

#include <cmath>
#include <optional>

namespace varquin {

struct landing {
    std::optional<point> pixel; // nothing off the image
    bool lost = false;          // so far off that the drawing ends
};

template <class Real>
class orbit_screen {
public:
    // Without a screen map every point is lost.
    explicit orbit_screen(const image_constants& image) : area_{0, 0, image.image_width, image.image_height} {
        if (const auto map = setup_screen_conversion(image.corners, area_.size()))
            map_ = {map->a, map->b, map->e, map->c, map->d, map->f};
    }

    // `adjust` moves the result by so many pixels.
    landing place(Real x, Real y, point adjust = {}) const {
        if (!map_)
            return {{}, true};
        const double column = whole_pixels(map_->column(x, y), adjust.x);
        const double row = whole_pixels(map_->row(x, y), adjust.y);
        if (!(std::abs(column) + std::abs(row) <= 10000))
            return {{}, true};
        const point pixel{static_cast<int>(column), static_cast<int>(row)};
        return {area_.contains(pixel) ? std::optional(pixel) : std::nullopt};
    }

private:
    static double whole_pixels(double position, int adjust) { return std::trunc(position + adjust); }
    static double whole_pixels(fixed_real position, int adjust) {
        return position.math_overflow() ? HUGE_VAL : std::floor(static_cast<double>(position)) + adjust;
    }

    rectangle area_;
    std::optional<affine_map<Real>> map_;
};

struct orbit_pen {
    static constexpr point lifted{-1, -1};

    int num_colors;
    std::int32_t color;
    std::int32_t count = 0; // of the points since the colour changed
    point old = lifted;     // where the next line starts

    // Colour 0 is the background, and is left out.
    void next_color() {
        count = 0;
        color = color + 1 < num_colors ? color + 1 : 1;
    }

    // The colour changes every thousand points or so.
    void count_point() {
        if (count >= 1000)
            next_color();
        else
            ++count;
    }

    void move_to(const landing& place) { old = place.pixel.value_or(lifted); }

    // No line leads on to the image or off it.
    template <class Plotter>
    void draw_to(const landing& place, bool connect, const Plotter& plotter) {
        if (place.pixel && connect && old != lifted)
            draw_line(*place.pixel, old, [&](int x, int y) { plotter.plot(x, y, color); });
        else if (place.pixel)
            plotter.plot(place.pixel->x, place.pixel->y, color);
        move_to(place);
    }

    // For values that came from the settings or from a file.
    void make_valid(const image_constants& image) {
        if (color < 1 || color >= num_colors)
            color = 1;
        if (!rectangle{0, 0, image.image_width, image.image_height}.contains(old))
            old = lifted;
    }
};

// A flat picture starts in the inside colour, and follows a symmetry that the user has forced.
orbit_pen flat_pen(const calculation& calc);
work_area flat_symmetry(calculation& calc);

// Colours by hits: each visit raises the pixel's colour by one, up to the last.
template <class Plotter>
void plot_color_step(point pixel, const pixel_canvas& canvas, int num_colors, const Plotter& plotter) {
    if (const int color = canvas.get_color(pixel.x, pixel.y) + 1; color < num_colors)
        plotter.plot(pixel.x, pixel.y, color);
}

} // namespace varquin
