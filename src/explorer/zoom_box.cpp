/*
 * Tracks one box through press, drag and release. A press chooses between drawing a new box,
 * moving the shown one and resizing it; drags shift one or both corners by the pointer's movement;
 * the release sorts the corners, drops a tiny box and applies the aspect snap. Corners may cross
 * while dragging, so the outline sorts its own copies. A pan box passes through the same steps but
 * can only be moved.
 */
#include "explorer/zoom_box.h"

#include "base/convert.h"

#include <algorithm>

namespace varquin {
namespace {

// A side must be longer than this, so that a mere click makes no box.
constexpr int too_small = 24;

void normalize_box(point& first, point& second) {
    if (first.x > second.x)
        std::swap(first.x, second.x);
    if (first.y > second.y)
        std::swap(first.y, second.y);
}

} // namespace

void zoom_box::press(point pointer) {
    last_pointer_ = pointer;
    const bool inside =
        pointer.x >= first_.x && pointer.x <= second_.x && pointer.y >= first_.y && pointer.y <= second_.y;
    // In pan mode the press may land anywhere, even outside the box once it has been moved.
    if (pan_mode_) {
        drag_ = drag_kind::moving;
    } else if (shown_ && inside) {
        handle_ = zoom_handle_at(pointer);
        drag_ = handle_ == box_handle{} ? drag_kind::moving : drag_kind::resizing;
    } else {
        // The old box is given up at once. Both corners start at the pointer and handle {1, 1}
        // lets only the second follow, leaving the first as anchor.
        shown_ = false;
        first_ = second_ = pointer;
        handle_ = {1, 1};
        drag_ = drag_kind::drawing;
    }
}

void zoom_box::drag(point pointer) {
    if (drag_ == drag_kind::none)
        return;
    // Movement is counted from the previous pointer position, so a box grabbed off its corner does
    // not jump to the pointer.
    const auto follow = [&](int point::*axis, int edge) {
        const int movement = pointer.*axis - last_pointer_.*axis;
        if (drag_ == drag_kind::moving || edge < 0)
            first_.*axis += movement;
        if (drag_ == drag_kind::moving || edge > 0)
            second_.*axis += movement;
    };
    follow(&point::x, handle_.x);
    follow(&point::y, handle_.y);
    last_pointer_ = pointer;
}

void zoom_box::release(point pointer, float aspect) {
    if (drag_ == drag_kind::none)
        return;
    // Takes in the last movement, which must happen before the drag kind is cleared, as drag()
    // then ignores the call.
    drag(pointer);
    drag_ = drag_kind::none;
    normalize_box(first_, second_);
    const int width = second_.x - first_.x;
    const int height = second_.y - first_.y;
    if (width <= too_small || height <= too_small)
        return erase();

    shown_ = true;
    // The longer side is kept and the other recomputed, with the top left fixed. At aspect 0.75,
    // 100 x 60 becomes 100 x 75, and 40 x 90 becomes 120 x 90.
    if (aspect_snap && width < height)
        second_.x = first_.x + saturate<std::int16_t>(static_cast<float>(height) / aspect);
    else if (aspect_snap)
        second_.y = first_.y + saturate<std::int16_t>(static_cast<float>(width) * aspect);
}

void zoom_box::show_pan_box(const rectangle& image) {
    first_ = {image.x, image.y};
    // The last pixel is included, so the box measures the image width less 1, which apply_zoom_box
    // recognises as a pure pan.
    second_ = {image.x + image.width - 1, image.y + image.height - 1};
    shown_ = pan_mode_ = true;
    aspect_snap = false;
    drag_ = drag_kind::none;
}

void zoom_box::erase() {
    // Panning switched the snap off for its own box only.
    aspect_snap |= pan_mode_;
    shown_ = pan_mode_ = false;
    drag_ = drag_kind::none;
}

std::optional<box_outline> zoom_box::outline() const {
    // A box being drawn is not yet marked as shown, but its drag is enough to give an outline.
    const bool at_rest = drag_ == drag_kind::none;
    if (!shown_ && at_rest)
        return std::nullopt;
    box_outline box{first_, second_, !at_rest,
                    at_rest && !pan_mode_ ? std::optional(handle_size()) : std::nullopt, zoom_box_color};
    normalize_box(box.top_left, box.bottom_right);
    return box;
}

extent zoom_box::handle_size() const {
    // A fifth of the side within limits: 50 pixels give 10, and 200 give 15.
    return {std::clamp((second_.x - first_.x) / 5, 5, 15), std::clamp((second_.y - first_.y) / 5, 5, 15)};
}

box_handle zoom_box::zoom_handle_at(point pointer) const {
    if (pointer.y == second_.y)
        return {};
    const auto [width, height] = handle_size();
    return {pointer.x <= first_.x + width   ? -1
            : pointer.x > second_.x - width ? 1
                                            : 0,
            pointer.y < first_.y + height     ? -1
            : pointer.y >= second_.y - height ? 1
                                              : 0};
}

} // namespace varquin
