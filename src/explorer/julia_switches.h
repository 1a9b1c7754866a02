// The ways from an image to its relatives: the Mandelbrot or Julia twin, the inverse-Julia view, and the
// orbits.
#pragma once

#include "explorer/julia_window.h"

namespace varquin {

// Each of the three does nothing over an image that it is not meant for.
class julia_switches {
public:
    // Serves an open window until a key has closed it.
    using window_driver = std::function<void(julia_window&)>;

    julia_switches(explorer& state, window_driver driver) : state_(state), driver_(std::move(driver)) {}

    // Space. A cellular automaton has no twin, and goes on to its next screens instead.
    void switch_to_twin();

    // "j".
    void switch_inverse_julia();

    // "o".
    void show_orbits();

private:
    bool in_inverse_view();
    std::optional<complex_double> run_window(window_mode mode);
    void toggle_mandel_julia();
    void go_to_julia(const fractal_type_row& twin);
    void go_to_mandel(const fractal_type_row& twin);
    void enter_inverse_view();
    void leave_inverse_view();
    void redraw();

    explorer& state_;
    window_driver driver_;
    window_memory memory_;

    bool preview_warning_shown_ = false;
    std::optional<view_corners> toggle_corners_; // of the Mandelbrot image that the user came from

    bool inverse_view_ = false;
    fractal_id type_before_inverse_ = fractal_id::julia;
};

} // namespace varquin
