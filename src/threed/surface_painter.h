// Puts the dots, lines and triangles of a surface on the canvas, and in full colour into the Targa image.
#pragma once

#include "image/keyboard.h"
#include "threed/hsv.h"
#include "threed/surface.h"
#include "threed/targa_image.h"

#include <vector>

namespace varquin {

// Everything is clipped to the image. Once a key is pressed, lines and triangles are no longer drawn.
class surface_painter {
public:
    // `targa` may be null.
    surface_painter(const surface_setup& setup, const eye_plotter& eye, const palette_state& colors,
                    targa_image* targa, keyboard& keys);

    // The haze thickens toward the top rows of the source, which lie farthest away.
    void start_row(int row);

    // Of the source pixel being drawn. It tints the Targa pixels, and makes a blended triangle transparent.
    int source_color = 0;

    void dot(point pixel, int color);
    void line(point from, point to, int color);

    // A line between two points of the surface, unless one of them is outside the margins.
    void join(point from, point to, int color);

    // In the colour of the last corner, or blended from all three, as the fill type says.
    void fill_triangle(const surface_point& a, const surface_point& b, const surface_point& c);

private:
    struct column_span {
        int left;
        int right;
    };

    bool on_image(point pixel) const { return rectangle{0, 0, image_.width, image_.height}.contains(pixel); }
    bool is_transparent(int color) const;
    bool is_stopped_after(int work);

    template <class Plot>
    void scan_triangle(const std::array<point, 3>& corners, Plot plot);

    // The canvas gets the shade of a lit surface after the ambient light has lifted it.
    void put(int x, int y, int color, int canvas_color);
    rgb shaded(int color) const;
    rgb merged(int x, int y, int color, int index) const;

    const three_d_settings three_d_;
    const extent image_;
    const eye_plotter& eye_;
    targa_image* targa_;
    keyboard& keys_;
    const int num_colors_;
    const bool has_transparency_;
    const int dot_colors_;     // the bound of a dot's colour
    const int ambient_factor_; // the 255ths of the light that a shade can take away
    int haze_factor_ = 100;    // the percentage of a colour that gets through the haze
    std::array<hsv, 256> tints_;
    std::vector<column_span> span_table_;
};

} // namespace varquin
