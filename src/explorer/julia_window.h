// The window that follows the pointer over an escape-time image, and shows the Julia set or the orbit of the
// point under it. It is a part of the canvas, and whoever drives it supplies the pointer, the keys and the
// time.
#pragma once

#include "engine/calculation.h"
#include "explorer/explorer.h"
#include "orbits/window_drawings.h"

namespace varquin {

enum class window_mode { julia_preview, orbits };

// What is kept from one opening to the next.
struct window_memory {
    std::optional<complex_double> last_point;
    draw_style style;
    walk_rule walk;
};

class julia_window {
public:
    // It stays closed over a type that has no orbit in floating point. While it is open, the image is in the
    // top-left corner of the canvas.
    julia_window(explorer& state, window_mode mode, window_memory& memory);
    julia_window(const julia_window&) = delete;
    julia_window& operator=(const julia_window&) = delete;

    bool is_open() const { return is_open_; }

    // The pixel of the point that is shown. The pointer belongs there after the opening and after a key.
    point pixel() const { return pixel_; }

    void point_at(point pointer);
    void press(keysym key);

    // False when there is nothing to draw until the next move or key.
    bool draw_step() { return drawing_ && drawing_(); }

    // Set when space or Escape has closed the window.
    std::optional<complex_double> chosen_julia_point;

private:
    enum class layout {
        over_image,   // in the lower-right or lower-left ninth of the canvas
        beside_image, // in the corner that a smaller image leaves free
        around_image, // on the whole canvas, except for a small image
        image_hidden  // on the whole canvas
    };

    bool set_up_type();
    void lay_out();
    point first_pixel() const;
    void start_drawing();
    void dodge_pointer();
    bool adjust(keysym key);
    void switch_image_hidden();
    void clear_area();
    void uncover(const rectangle& area);
    void put_canvas_back();
    void adopt_whole_canvas();
    void close();

    explorer& state_;
    window_mode mode_;
    window_memory& memory_;
    bool is_open_ = false;
    bool tool_was_up_ = false; // the palette editor has the pointer too, and gives it back itself

    // A calculation of its own, in floating point, which leaves the image's alone.
    user_settings settings_;
    calc_progress progress_;
    image_constants image_;
    orbit_display orbits_;
    calculation calc_;
    image_plan plan_;
    coordinate_tables grid_;

    rectangle image_place_; // where the image was
    pixel_canvas covered_;  // the canvas without the window
    int blank_color_;
    bool draws_ = false; // for the other Julia types the window only lets the user pick a point
    layout layout_ = layout::over_image;
    window_area area_;

    point pixel_;
    float zoom_ = 1;
    window_drawing drawing_;
};

} // namespace varquin
