/*
 * Decides whether a press may start a box, and turns a finished box into the corners of the next
 * view. The box lives in the explorer's zoom member, in canvas pixels; applying it converts it to
 * fractions of the image, then maps these through the saved corners. Zooming out uses the same
 * mapping with the inverted box. A box as wide as the image is only a shift, so it is handed to
 * panning instead of a full recalculation.
 */
#include "explorer/zoom.h"

#include "explorer/pan.h"
#include "settings/view.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// The box as fractions of the image. Its height is taken from its width, which keeps the pixels' shape.
struct box_fractions {
    complex_double top_left;
    double size;
};

view_corners zoom_box_to_corners(const view_corners& shown, const box_fractions& box) {
    const auto corner = [&](double right, double down) {
        return point_at(shown, box.top_left + complex_double{right, down} * box.size);
    };
    return view_through(corner(0, 0), corner(1, 1), corner(0, 1));
}

// The box that the shown image is, as seen from an image that has been shrunk into this box.
box_fractions inverse_of(const box_fractions& box) {
    // A box at (0.25, 0.25) of size 0.5 becomes one at (-0.5, -0.5) of size 2: the old image fills
    // the middle half of the new one.
    return {box.top_left / -box.size, 1 / box.size};
}

} // namespace

void press_on_canvas(explorer& state, point pointer) {
    const fractal_type_row& row = state.type_row();
    const image_source& source = state.settings.source;
    if (state.tool_window_up)
        return;
    // A type that can never zoom skips this branch, so that its own message below is given instead
    // of advice to recalculate.
    if (state.zoom_disabled && !row.has(no_zoom)) {
        if (state.settings.program.verbose)
            state.user.acknowledge(
                "Parameters for this image have changed since\nit was created. Varquin cannot "
                "zoom this image\nuntil it is at least partially recalculated.");
    } else if (source.lacks_fractal_info) {
        state.user.acknowledge(fmt::format("The file \"{}\" has\nno fractal info, and cannot be zoomed.",
                                           source.image_file_name));
    } else if (row.has(no_zoom)) {
        state.user.acknowledge(fmt::format("The {} fractal type cannot be zoomed.", row.shown_name()));
    } else if (!state.settings.window.view_window || state.canvas.view_window().contains(pointer)) {
        state.zoom.press(pointer);
    }
}

bool can_pan(const explorer& state) {
    return !state.zoom_disabled && !state.tool_window_up && !state.type_row().has(no_zoom) &&
           state.progress.calc_state != image_status::not_resumable;
}

void pan_zoom_box(explorer& state) {
    state.zoom.show_pan_box(state.canvas.view_window());
}

void cancel_zoom_box(explorer& state) {
    state.zoom.erase();
    state.zoom.aspect_snap = true;
}

void apply_zoom_box(explorer& state, zoom_direction direction) {
    // A box must be shown or being dragged, or value() throws. The outline is copied first because
    // erasing makes it empty.
    const box_outline outline = state.zoom.outline().value();
    // Switching the snap off holds for one box only.
    state.zoom.erase();
    state.zoom.aspect_snap = true;

    const rectangle& image = state.canvas.view_window();
    const point offset{outline.top_left.x - image.x, outline.top_left.y - image.y};
    // Both corners lie on the box, so the width is a distance between pixels. At least 1 keeps the
    // inverse from dividing by zero.
    const int width = std::max(outline.bottom_right.x - outline.top_left.x, 1);
    const complex_double span{image.width - 1.0, image.height - 1.0};
    const box_fractions box{{offset.x / span.x, offset.y / span.y}, width / span.x};

    const bool inward = direction == zoom_direction::in;
    // Distance again: in an 800 pixel wide image the full box measures 799, giving size 1.
    if (width != image.width - 1)
        flag_for_recalculation(state);
    else if (!pan_or_recalculate(state, inward ? offset : point{-offset.x, -offset.y}))
        return;
    state.settings.view = zoom_box_to_corners(state.saved_corners, inward ? box : inverse_of(box));
}

} // namespace varquin
