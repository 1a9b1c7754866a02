/*
 * Mirrors the pixels already on the canvas instead of calculating them again, then gives the
 * settings, the image and the saved corners one mirrored view so that all three agree. A refused
 * flip changes neither pixels nor corners.
 */
#include "explorer/flip.h"

#include "settings/view.h"

namespace varquin {
namespace {

// view_through takes top left, bottom right and bottom left, and fourth is the top right. For x
// from -2 to 2 with the third corner at -2, its x is 2 + (-2 - -2) = 2.
view_corners flipped(const view_corners& view, flip_mode mode) {
    // Summed in this order the corner is exact for a view along the axes, so two flips undo each other.
    const complex_double fourth{view.corner_xmax + (view.corner_xmin - view.corner_x3rd),
                                view.corner_ymax + (view.corner_ymin - view.corner_y3rd)};
    switch (mode) {
    case flip_mode::horizontal: return view_through(fourth, bottom_left(view), bottom_right(view));
    case flip_mode::vertical: return view_through(bottom_left(view), fourth, top_left(view));
    default: return view_through(bottom_right(view), top_left(view), fourth);
    }
}

std::optional<std::string_view> refusal(const explorer& state) {
    const image_status status = state.progress.calc_state;
    if (state.type_row().has(no_rotation))
        return "Cannot flip this image.";
    if (!state.image_on_screen ||
        (status != image_status::complete && status != image_status::parameters_changed))
        return "Cannot flip a non-completed image.";
    return std::nullopt;
}

} // namespace

void flip_image(explorer& state, flip_mode mode) {
    state.user.ring_bell();
    if (const std::optional<std::string_view> reason = refusal(state))
        return state.user.show_message(message_kind::notice, *reason);

    state.zoom.erase();
    const point last{state.canvas.image_width() - 1, state.canvas.image_height() - 1};
    // Mirroring is its own inverse: columns 0 and 639 of a 640 wide canvas simply change places.
    state.canvas.rearrange([&](int x, int y) {
        return point{mode == flip_mode::vertical ? x : last.x - x,
                     mode == flip_mode::horizontal ? y : last.y - y};
    });
    // Starts from saved_corners rather than settings.view, which may have been edited since the
    // picture was made.
    state.settings.view = state.image.corners = state.saved_corners = flipped(state.saved_corners, mode);
    state.user.show_picture();
}

} // namespace varquin
