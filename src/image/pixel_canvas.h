// The picture itself: one colour index for each pixel of the canvas. The screen only shows a copy of it.
#pragma once

#include "image/geometry.h"

#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace varquin {

// The image fills the canvas, or a view window inside it. Coordinates count from the image's top-left pixel;
// whatever falls off the canvas is not written, and reads as 0.
class pixel_canvas {
public:
    explicit pixel_canvas(extent size, int num_colors = 256);

    extent canvas_size() const { return size_; }
    const rectangle& view_window() const { return view_window_; }
    int image_width() const { return view_window_.width; }
    int image_height() const { return view_window_.height; }
    void set_view_window(const rectangle& window) { view_window_ = window; }

    bool on_canvas(int x, int y) const {
        return static_cast<unsigned>(x) + view_window_.x < static_cast<unsigned>(size_.width) &&
               static_cast<unsigned>(y) + view_window_.y < static_cast<unsigned>(size_.height);
    }

    int get_color(int x, int y) const { return on_canvas(x, y) ? pixels_[index_of(x, y)] : 0; }

    void put_color(int x, int y, int color) {
        if (on_canvas(x, y)) {
            pixels_[index_of(x, y)] = static_cast<std::uint8_t>(color & color_mask_);
            mark_changed(x, x, y);
            ++dots_since_refresh_;
        }
    }

    // Runs of pixels. Unlike single dots, their colours are not masked to the number of colours.
    void get_line(int row, int left, std::span<std::uint8_t> colors) const;
    void put_line(int row, int left, std::span<const std::uint8_t> colors);
    void fill_line(int row, int left, int right, int color);

    // Sets the whole canvas to colour 0 and drops the 16-bit values.
    void clear_image();

    // Each pixel of the image takes the content of `source(x, y)`; one from outside the image is 0.
    template <class Source>
    void rearrange(Source source) {
        rearrange_plane(pixels_, source);
        if (has_16bit_values())
            rearrange_plane(values_, source);
        mark_all_changed();
    }

    // Continuous potential and plasma can keep a 16-bit height for each pixel beside its colour.
    void start_16bit_values() { values_.resize(pixels_.size()); }
    bool has_16bit_values() const { return !values_.empty(); }
    int get_value(int x, int y) const;
    void put_value(int x, int y, int value);

    // For the display, in the coordinates of the canvas.
    std::span<const std::uint8_t> canvas_row(int y) const;
    std::int64_t dots_since_refresh() const { return dots_since_refresh_; }
    std::vector<rectangle> take_changed_areas();
    void mark_all_changed();

private:
    struct column_span {
        int left = INT_MAX;
        int right = -1;
    };

    std::size_t index_of(int x, int y) const {
        return static_cast<std::size_t>(y + view_window_.y) * size_.width + (x + view_window_.x);
    }

    void mark_changed(int left, int right, int row) {
        column_span& span = changed_[row + view_window_.y];
        span.left = std::min(span.left, left + view_window_.x);
        span.right = std::max(span.right, right + view_window_.x);
    }

    // Cuts a run to the canvas; false when nothing is left of it.
    bool clip(int row, int& left, int& right) const;

    template <class Value, class Source>
    void rearrange_plane(std::vector<Value>& plane, Source source) {
        const std::vector<Value> old = plane;
        const rectangle image{0, 0, image_width(), image_height()};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const point from = source(x, y);
                plane[index_of(x, y)] = image.contains(from) ? old[index_of(from.x, from.y)] : 0;
            }
        }
    }

    extent size_;
    rectangle view_window_;
    int color_mask_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint16_t> values_;
    std::vector<column_span> changed_; // by row, since mirrored rows change far apart
    std::int64_t dots_since_refresh_ = 0;
};

} // namespace varquin
