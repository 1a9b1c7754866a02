/*
 * Keeps the canvas, the window, the colours and the calculation status in step as the user changes
 * them. A new window size passes through canvas_size_to_come, which decides whether canvas or
 * window leads, and a different canvas size means a new blank canvas. Clearing the picture and
 * marking its status are separate steps that callers combine: clear_image leaves calc_state alone,
 * and reset_parameters leaves the pixels alone.
 */
#include "explorer/explorer.h"

#include "explorer/zoom.h"
#include "fractals/type_table.h"

namespace varquin {
namespace {

// The new canvas holds no picture, yet calc_state is untouched, so a caller that needs a
// recalculation has to flag it, as fit_canvas_to_window does.
void rebuild_canvas(explorer& state, extent size) {
    state.canvas = pixel_canvas(size, state.colors.num_colors);
    state.settings.window.final_aspect_ratio = size.aspect();
    clear_image(state);
}

} // namespace

const fractal_type_row& explorer::type_row() const {
    return fractal_type_table[settings.iteration.fractal_type];
}

option_target options_of(explorer& state) {
    option_target target{state.settings, state.colors, state.user, state.canvas.canvas_size().aspect(),
                         state.progress.calc_state != image_status::no_image};
    target.first_init = state.settings.program.debug == debug_mode::keep_start_up;
    return target;
}

void flag_for_recalculation(explorer& state) {
    state.progress.calc_state = image_status::parameters_changed;
}

void flag_parameters_changed(explorer& state) {
    flag_for_recalculation(state);
    state.zoom_disabled = true;
}

void clear_image(explorer& state) {
    state.canvas.clear_image();
    state.zoom.erase();
    state.zoom_disabled = true;
    state.image_on_screen = false;
    state.settings.source.shows_transform = false;
}

void refresh_screen(explorer& state) {
    if (state.zoom.is_shown())
        cancel_zoom_box(state);
    state.canvas.mark_all_changed();
}

void reset_color(explorer& state) {
    if (!state.colors.saved_palette)
        return;
    state.colors.palette = *state.colors.saved_palette;
    state.colors.palette_changed = palette_origin::unchanged;
    state.user.store_palette();
}

void clear_screen(explorer& state) {
    clear_image(state);
    state.progress.calc_state = image_status::no_image;
}

void reset_parameters(explorer& state) {
    reset_fractal_defaults(state.settings, state.colors);
    state.progress.calc_state = image_status::no_image;
}

void reset_all(explorer& state) {
    reset_color(state);
    reset_parameters(state);
    clear_screen(state);
}

void window_resized(explorer& state, extent size) {
    // Has to be worked out before window_size is overwritten, since it compares the new size with
    // the last one noted.
    const bool user_took_over = state.window_refused && size != state.window_size;
    state.window_size = size;
    if (size == state.canvas.canvas_size() || user_took_over)
        state.awaiting_window = false;
    // Suppose an 800x600 canvas awaits a window that stays at 640x480: the canvas is kept. If the
    // window was refused and the user then drags it to 700x500, the waiting ends and the canvas
    // becomes 700x500, unless keep_image_on_resize holds it.
    fit_canvas_to_window(state);
}

extent canvas_size_to_come(const explorer& state) {
    const bool stays = state.awaiting_window || state.settings.program.keep_image_on_resize;
    return stays ? state.canvas.canvas_size() : state.window_size;
}

void fit_canvas_to_window(explorer& state) {
    if (const extent size = canvas_size_to_come(state); size != state.canvas.canvas_size()) {
        rebuild_canvas(state, size);
        flag_parameters_changed(state);
    }
}

void resize_canvas(explorer& state, extent size) {
    rebuild_canvas(state, size);
    state.awaiting_window = size != state.window_size;
    state.window_refused = false;
}

void adopt_colors(explorer& state, int num_colors) {
    palette_state& colors = state.colors;
    colors.num_colors = num_colors;
    if (!colors.saved_palette)
        colors.palette = default_palette(num_colors);
    colors.palette_backup = colors.palette;
    colors.palette_changed = palette_origin::unchanged;

    // Colour numbers start at 0, so with 16 colours an upper end of 255 comes down to 15; a lower
    // one is kept.
    int& last_cycled = state.settings.cycling.cyclerange_high;
    last_cycled = std::min(last_cycled, num_colors - 1);
    state.canvas = pixel_canvas(state.canvas.canvas_size(), num_colors);
    flag_parameters_changed(state);
    state.user.store_palette();
}

} // namespace varquin
