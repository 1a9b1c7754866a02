/*
 * Switches between related images: a type and its Mandelbrot or Julia twin, or a Julia image and
 * its inverse view; it also opens the orbits window. The public switches first check calc_state
 * and do nothing if the image is not far enough along. A switch of twin or view then changes the
 * settings and ends in redraw. What the way back needs is kept between calls: the corners left
 * behind and the type before the inverse view.
 */
#include "explorer/julia_switches.h"

#include "explorer/create_image.h"
#include "explorer/next_screen.h"
#include "fractals/type_table.h"
#include "palette/map_file.h"
#include "settings/view.h"

namespace varquin {
namespace {

constexpr const char* preview_warning = "Toggling to or from Mandelbrot/Julia displays\n"
                                        "while in preview mode is not recommended. The\n"
                                        "display will probably not behave as expected.\n\n"
                                        "Press OK to continue.\n\n"
                                        "Press Cancel to cancel this operation.";

bool is_inverse_julia(fractal_id type) {
    return type == fractal_id::julia_inverse || type == fractal_id::julia_inverse_float;
}

bool read_map(explorer& state, const std::string& name) {
    return read_map_file(name, state.settings.program.fractdir, state.colors, state.user);
}

} // namespace

void julia_switches::switch_to_twin() {
    // Relies on the order of image_status: in_progress and the values before it do nothing here,
    // the later ones go on.
    if (state_.progress.calc_state <= image_status::in_progress)
        return;
    // Leaving the inverse view this way only restores the palette; the type stays inverse until
    // toggle_mandel_julia looks up its twin.
    if (in_inverse_view()) {
        state_.colors.palette = state_.colors.palette_backup;
        state_.user.store_palette();
        inverse_view_ = false;
    }
    if (state_.settings.iteration.fractal_type == fractal_id::cellular)
        run_cellular_next_screens(state_);
    else
        toggle_mandel_julia();
}

void julia_switches::switch_inverse_julia() {
    if (state_.progress.calc_state != image_status::complete)
        return;
    const fractal_id type = state_.settings.iteration.fractal_type;
    if (type == fractal_id::julia || type == fractal_id::julia_float)
        enter_inverse_view();
    else if (is_inverse_julia(type))
        leave_inverse_view();
}

void julia_switches::show_orbits() {
    if (state_.progress.calc_state != image_status::complete)
        return;
    if (in_inverse_view())
        state_.user.ring_bell();
    else
        run_window(window_mode::orbits);
}

// Choosing another type ends the view too.
bool julia_switches::in_inverse_view() {
    // Clears the flag once the type is no longer an inverse one, so going back to such a type
    // later does not bring the view back.
    return inverse_view_ &= is_inverse_julia(state_.settings.iteration.fractal_type);
}

std::optional<complex_double> julia_switches::run_window(window_mode mode) {
    julia_window window(state_, mode, memory_);
    if (window.is_open())
        driver_(window);
    return window.chosen_julia_point;
}

void julia_switches::toggle_mandel_julia() {
    // The warning is marked as shown before the answer comes, so even after Cancel the next toggle
    // goes ahead without asking.
    if (state_.settings.window.view_window && !std::exchange(preview_warning_shown_, true) &&
        state_.user.ask(preview_warning, answer::cancel) != answer::ok)
        return;

    const fractal_type_row& row = state_.type_row();
    const type_params& params = state_.settings.iteration.params;
    // A type with both twins is decided by its parameters: (0, 0) goes to Julia, while (-0.7,
    // 0.27) goes to Mandelbrot.
    if (row.julia_twin != fractal_id::no_type && params[0] == 0 && params[1] == 0)
        go_to_julia(fractal_type_table[row.julia_twin]);
    else if (row.mandel_twin != fractal_id::no_type)
        go_to_mandel(fractal_type_table[row.mandel_twin]);
    else
        state_.user.ring_bell();
}

void julia_switches::go_to_julia(const fractal_type_row& twin) {
    user_settings& settings = state_.settings;
    const complex_double c = run_window(window_mode::julia_preview).value_or(center_of(settings.view));
    settings.iteration.fractal_type = twin.type;
    settings.iteration.params[0] = c.x;
    settings.iteration.params[1] = c.y;
    toggle_corners_ = state_.saved_corners;

    // The arms of a biomorph reach far beyond the set.
    const double size = settings.coloring.biomorph != -1 && state_.image.distance_estimator == 0 ? 3 : 1;
    const view_corners view = default_view(twin);
    // Multiplying scales about the origin: with size 3 a corner at x = 2 moves to 6.
    settings.view = view_through(top_left(view) * size, bottom_right(view) * size, bottom_left(view) * size);
    redraw();
}

void julia_switches::go_to_mandel(const fractal_type_row& twin) {
    iteration_settings& iteration = state_.settings.iteration;
    // Zeroing both parameters also lets the next toggle choose Julia again.
    const complex_double c{std::exchange(iteration.params[0], 0), std::exchange(iteration.params[1], 0)};
    iteration.fractal_type = twin.type;

    const view_corners view = default_view(twin);
    const complex_double shift = c - center_of(view);
    // Remembered corners are used once and dropped. Without them the default view is shifted to
    // centre on c: from a centre of (-0.5, 0), a c of (0.3, 0.5) shifts it by (0.8, 0.5).
    state_.settings.view = std::exchange(toggle_corners_, std::nullopt)
                               .value_or(view_through(top_left(view) + shift, bottom_right(view) + shift,
                                                      bottom_left(view) + shift));
    redraw();
}

// The map is read first, so if that fails the type and the image stay as they are.
void julia_switches::enter_inverse_view() {
    if (!read_map(state_, "inversej.map"))
        return;
    state_.user.store_palette();
    type_before_inverse_ = std::exchange(state_.settings.iteration.fractal_type, fractal_id::julia_inverse);
    inverse_view_ = true;
    redraw();
}

void julia_switches::leave_inverse_view() {
    palette_state& colors = state_.colors;
    // Without a given map the backup palette returns. Otherwise the map is read by its given name
    // and, failing that, by the loaded one; if both fail, the inverse view stays on.
    if (!colors.map_given)
        colors.palette = colors.palette_backup;
    else if (!read_map(state_, colors.map_file_name) && !read_map(state_, colors.loaded_map_name))
        return;
    state_.user.store_palette();
    state_.settings.iteration.fractal_type = type_before_inverse_;
    inverse_view_ = false;

    // This image is sure to end, which the inverse one is not.
    state_.keys.ignore_key_interrupts = true;
    redraw();
    state_.keys.ignore_key_interrupts = false;
}

// A zoom box belongs to the image that is being left.
void julia_switches::redraw() {
    state_.zoom.erase();
    // Flagging first makes create_image start afresh instead of going on with the old image.
    flag_for_recalculation(state_);
    create_image(state_);
}

} // namespace varquin
