// The box that the user drags out on the canvas, moves, and resizes by its eight handles.
#pragma once

#include "image/geometry.h"

#include <optional>

namespace varquin {

// Which edges follow the pointer: -1 is the left or top one, 1 the right or bottom one, and 0 neither.
struct box_handle {
    int x = 0;
    int y = 0;

    bool operator==(const box_handle&) const = default;
};

enum class drag_kind { none, drawing, moving, resizing };

// What there is to draw, in the coordinates of the canvas. Both corners lie on the box.
struct box_outline {
    point top_left;
    point bottom_right;
    bool dashed = false;
    std::optional<extent> handle_size; // the handles are marked off by lines this far inside the edges
    int color = 0;

    bool operator==(const box_outline&) const = default;
};

class zoom_box {
public:
    bool aspect_snap = true;
    int zoom_box_color = 1;

    void press(point pointer);
    void drag(point pointer);

    // A box that is too small is dropped. `aspect` is the height that it snaps to, over its width.
    void release(point pointer, float aspect);

    // A box of the image's own size, which can only be moved.
    void show_pan_box(const rectangle& image);

    void erase();

    bool is_shown() const { return shown_; }
    bool is_pan_box() const { return pan_mode_; }
    drag_kind dragging() const { return drag_; }
    box_handle handle() const { return handle_; }

    std::optional<box_outline> outline() const;

private:
    extent handle_size() const;
    box_handle zoom_handle_at(point pointer) const;

    // Opposite corners. Except during a drag, the first is the top-left one.
    point first_;
    point second_;

    point last_pointer_;
    bool shown_ = false;
    bool pan_mode_ = false;
    drag_kind drag_ = drag_kind::none;
    box_handle handle_;
};

} // namespace varquin
