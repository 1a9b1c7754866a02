// Draws the points, circles and lines of the Julia and orbit window into its part of the canvas.
#pragma once

#include "base/complex.h"
#include "image/pixel_canvas.h"

#include <optional>

namespace varquin {

// With neither, points are drawn as single pixels.
struct draw_style {
    bool circles = false;
    bool lines = false;
};

struct window_area {
    rectangle bounds;
    rectangle spared; // a part of them that is never drawn on

    bool contains(point at) const { return bounds.contains(at) && !spared.contains(at); }
};

// Places are in pixels, but as doubles, since an orbit may go anywhere. The work for a circle or a line is
// bounded by the size of the area.
class window_plotter {
public:
    // At a zoom of 1 the area is about 5.33 units wide and 4 units high.
    window_plotter(pixel_canvas& canvas, const window_area& area, float zoom, draw_style style);

    const window_area& area() const { return area_; }

    // The origin is in the middle of the area, and y points up.
    complex_double place_of(complex_double z) const;

    // Nothing for a place that is not in the area.
    std::optional<point> pixel_at(complex_double place) const;
    std::optional<int> color_at(complex_double place) const;

    void put_pixel(complex_double place, int color);

    // The next point of an orbit, in the style. The circles shrink as the count of steps grows.
    void plot(complex_double place, int color, std::int64_t step_count);

private:
    void circle(complex_double center, double radius, int color);
    void line(complex_double from, complex_double to, int color);

    pixel_canvas& canvas_;
    window_area area_;
    float zoom_;
    draw_style style_;
    complex_double previous_{-1, -1};
};

} // namespace varquin
