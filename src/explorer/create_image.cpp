/*
 * Starts calculations and sees them through to the screen. Each way in first settles where the
 * image goes, and stops there if no size will do, before a zoom box is applied or the history
 * moves. After that draw fits the canvas, prepares the calculation, records the history,
 * calculates and presents the result. The status in progress.calc_state links these steps: it
 * decides whether an image is new, resumed, already complete or not to be continued.
 */
#include "explorer/create_image.h"

#include "engine/calc_init.h"
#include "engine/calculate_image.h"
#include "explorer/load_image.h"
#include "explorer/transform_file.h"
#include "fractals/type_table.h"

#include <fmt/core.h>

#include <cmath>

namespace varquin {
namespace {

// The aspect is height over width. An empty extent stands for settings that give no size, and
// view_size then falls back to the whole canvas.
extent wanted_view_size(const view_window_settings& window, extent canvas) {
    const auto rounded = [](double value) {
        // Halves round up, so 2.5 gives 3. A value that is not finite becomes 0, which view_size
        // rejects as too small.
        return std::isfinite(value) ? saturate(std::floor(value + 0.5)) : 0;
    };
    const double aspect = window.final_aspect_ratio;
    // Written with negations so that a NaN is caught too.
    if (!(aspect > 0) || !(window.view_reduction > 0))
        return {};
    // A given width overrides the reduction. With no height, a width of 400 at aspect 0.75 gets a
    // height of 300.
    if (const int width = window.view_x_size; width != 0)
        return {width, window.view_y_size != 0 ? window.view_y_size : rounded(aspect * width)};
    // The side that limits the fit is reduced first and the other follows from it. For aspect
    // 0.75, a canvas of 800 by 600 reduced by 4 gives 200 by 150, and one of 800 by 400 reduced by
    // 2 gives 267 by 200.
    if (canvas.aspect() >= aspect) {
        const int width = rounded(canvas.width / static_cast<double>(window.view_reduction));
        return {width, rounded(aspect * width)};
    }
    const int height = rounded(canvas.height / static_cast<double>(window.view_reduction));
    return {rounded(height / aspect), height};
}

extent view_size(const view_window_settings& window, extent canvas, host& user) {
    const extent size = wanted_view_size(window, canvas);
    const bool too_large = size.width > canvas.width || size.height > canvas.height;
    // Integer division: on a canvas 800 wide the limit is 40, and a view must be at least 41 wide.
    if (!too_large && size.width > canvas.width / 20 && size.height > canvas.height / 20)
        return size;
    user.show_message(message_kind::notice,
                      fmt::format("View window too {}; using full screen.", too_large ? "large" : "small"));
    return canvas;
}

// Where the next image goes on the canvas; nothing when no image can be calculated at that size.
std::optional<rectangle> lay_out_image(explorer& state) {
    const extent canvas = canvas_size_to_come(state);
    view_window_settings window = state.settings.window;
    // Only the local copy takes the new aspect, so the user's setting stays.
    if (canvas != state.canvas.canvas_size())
        window.final_aspect_ratio = canvas.aspect();

    const auto [width, height] = window.view_window ? view_size(window, canvas, state.user) : canvas;
    // The image is centered across, but only a third of the spare height lies above it: 200 by 150
    // on 800 by 600 goes to (300, 150).
    if (width >= min_image_size.width && width <= max_image_size.width && height >= min_image_size.height &&
        height <= max_image_size.height)
        return rectangle{(canvas.width - width) / 2, (canvas.height - height) / 3, width, height};

    const std::string question = fmt::format(
        "The canvas is too small or too large to calculate an image.\n\nPlease resize the main window{}.",
        window.view_window ? " or turn off the preview mode" : "");
    if (state.user.ask(question, answer::ok) == answer::ok)
        state.user.open_dialog(dialog_request::resize_window);
    return std::nullopt;
}

void place_image(explorer& state, const rectangle& place) {
    fit_canvas_to_window(state);
    // Compared before the new place is set, since afterwards the two would always be equal. An
    // image calculated for another place has to be done again.
    if (place != state.canvas.view_window())
        flag_for_recalculation(state);
    state.canvas.set_view_window(place);
}

// Resuming an image adds no second entry under record_new_image. Moving through the history
// records nothing, or each step would add to the list being walked.
enum class history_rule { record_new_image, record_always, record_nothing };

void draw(explorer& state, const rectangle& place, history_rule rule) {
    user_settings& settings = state.settings;
    // A reference, so the tests below see the status as the steps in between leave it.
    image_status& status = state.progress.calc_state;
    const busy_scope busy(state.user);

    // Must come before calc_init, because a changed place flags the image for recalculation.
    place_image(state, place);
    // A size of 0 means "not given" to wanted_view_size, so a later preview starts from the
    // reduction again.
    if (!settings.window.view_window)
        settings.window.view_x_size = settings.window.view_y_size = 0;

    state.image = calc_init(settings, fractal_type_table, place.size(), state.colors.num_colors, status);
    state.saved_corners = settings.view;
    settings.source.lacks_fractal_info = false;
    // Taken before the calculation changes the status. A resumed image keeps the pixels it already
    // has, so the canvas is cleared only for a new one.
    const bool is_new = status != image_status::resumable;
    if (is_new)
        clear_image(state);
    state.zoom.erase();
    if (rule == history_rule::record_always || (rule == history_rule::record_new_image && is_new))
        record_in_history(state);

    orbit_display orbits(state.image, state.canvas, state.user, settings.options.orbitdelay);
    calculation calc{state.type_row(),
                     fractal_type_table,
                     settings,
                     state.image,
                     state.canvas,
                     state.colors,
                     state.progress,
                     orbits,
                     state.keys,
                     state.user,
                     {}};
    calculate_image(calc);
    if (status == image_status::no_image)
        clear_screen(state);
    else
        present_image(state);
}

// A box that turns out to leave a finished image where it is has nothing to draw.
void draw_box(explorer& state, const rectangle& place, zoom_direction direction, history_rule rule) {
    apply_zoom_box(state, direction);
    if (state.progress.calc_state != image_status::complete)
        draw(state, place, rule);
}

// The no_resume flag of a type matters only while an image is unfinished. A complete image is not
// refused here, and create_image asks about it instead.
bool cannot_be_resumed(const explorer& state) {
    const image_status status = state.progress.calc_state;
    const bool unfinished = status == image_status::in_progress || status == image_status::resumable;
    return status == image_status::not_resumable || (unfinished && state.type_row().has(no_resume));
}

} // namespace

void create_image(explorer& state) {
    if (!fractal_type_table.contains(state.settings.iteration.fractal_type))
        return state.user.show_message(message_kind::notice, "No fractal type selected.");
    if (cannot_be_resumed(state))
        return state.user.show_message(message_kind::caution,
                                       "This fractal type cannot be resumed. If you wish to re-calculate\n"
                                       "this image using the same paramters, first clear the screen by\n"
                                       "invoking the Clear Screen item from the Reset menu.");
    // A shown box counts as a change, so the question is put only when the same picture would be
    // drawn again.
    if (state.progress.calc_state == image_status::complete && !state.zoom.is_shown() &&
        state.user.ask("Parameters for this image have not changed.\n\nRe-calculate anyway?",
                       answer::cancel) != answer::ok)
        return;

    if (state.settings.source.image_3d_mode) {
        // An option may have named the file, which has then not been looked at yet.
        if (restore_from_image(state))
            transform_file(state);
        return;
    }

    const std::optional<rectangle> place = lay_out_image(state);
    // A pan is recorded even if its calculation counts as resumed, since the corners have moved.
    if (place && state.zoom.is_shown())
        draw_box(state, *place, zoom_direction::in,
                 state.zoom.is_pan_box() ? history_rule::record_always : history_rule::record_new_image);
    else if (place)
        draw(state, *place, history_rule::record_new_image);
}

void zoom_with_box(explorer& state, zoom_direction direction) {
    if (!state.zoom.is_shown())
        return;
    if (const std::optional<rectangle> place = lay_out_image(state))
        draw_box(state, *place, direction, history_rule::record_new_image);
}

void restore_history_image(explorer& state, int places) {
    const std::optional<rectangle> place = lay_out_image(state);
    if (!place)
        return;
    // The step comes after the layout has succeeded, so a refusal leaves the position in the
    // history unchanged.
    const history_entry& entry = state.history.step(places);
    state.settings.iteration.fractal_type = entry.fractal_type;
    state.settings.iteration.params = entry.params;
    state.settings.view = entry.view;
    flag_for_recalculation(state);
    draw(state, *place, history_rule::record_nothing);
}

bool lay_out_canvas(explorer& state) {
    const std::optional<rectangle> place = lay_out_image(state);
    if (place)
        place_image(state, *place);
    return place.has_value();
}

void record_in_history(explorer& state) {
    const user_settings& settings = state.settings;
    state.history.record({settings.iteration.fractal_type, settings.iteration.params, settings.view});
}

void present_image(explorer& state) {
    // The file has been dealt with, so the next create_image calculates instead of transforming
    // again.
    state.settings.source.image_3d_mode = false;
    state.image_on_screen = true;
    state.zoom_disabled = false;
    state.user.show_picture();
    state.user.ring_bell();
}

} // namespace varquin
