/*
 * Stores the picture's pixels and reads, writes and clears them in runs. A run is first cut to the
 * canvas by clip() and then copied or filled, and a write of colours widens the changed span of
 * its row. take_changed_areas() turns these spans into rectangles for the display and resets them,
 * so a change is reported once.
 */
#include "image/pixel_canvas.h"

#include "base/convert.h"

#include <algorithm>

namespace varquin {
namespace {

// An empty run ends one column before it starts, which clip() rejects.
int last_column(int left, std::size_t count) {
    return narrow(left + static_cast<std::int64_t>(count) - 1);
}

} // namespace

pixel_canvas::pixel_canvas(extent size, int num_colors)
    : size_(size), view_window_{0, 0, size.width, size.height}, color_mask_(num_colors - 1),
      pixels_(static_cast<std::size_t>(size.width) * size.height) {
    mark_all_changed();
}

// Columns count from the image, so on a canvas 100 wide with the view window at x = 10 they run
// from -10 to 89.
bool pixel_canvas::clip(int row, int& left, int& right) const {
    left = std::max(left, -view_window_.x);
    right = std::min(right, size_.width - view_window_.x - 1);
    return left <= right && on_canvas(left, row);
}

void pixel_canvas::get_line(int row, int left, std::span<std::uint8_t> colors) const {
    std::ranges::fill(colors, 0);
    int first = left;
    int last = last_column(left, colors.size());
    if (clip(row, first, last))
        std::copy_n(&pixels_[index_of(first, row)], last - first + 1, &colors[first - left]);
}

void pixel_canvas::put_line(int row, int left, std::span<const std::uint8_t> colors) {
    int first = left;
    int last = last_column(left, colors.size());
    if (clip(row, first, last)) {
        std::copy_n(&colors[first - left], last - first + 1, &pixels_[index_of(first, row)]);
        mark_changed(first, last, row);
    }
}

void pixel_canvas::fill_line(int row, int left, int right, int color) {
    if (clip(row, left, right)) {
        std::fill_n(&pixels_[index_of(left, row)], right - left + 1, static_cast<std::uint8_t>(color));
        mark_changed(left, right, row);
    }
}

void pixel_canvas::clear_image() {
    std::ranges::fill(pixels_, 0);
    // has_16bit_values() goes by emptiness, so an empty vector also turns the values off.
    values_ = std::vector<std::uint16_t>();
    mark_all_changed();
}

int pixel_canvas::get_value(int x, int y) const {
    return has_16bit_values() && on_canvas(x, y) ? values_[index_of(x, y)] : 0;
}

void pixel_canvas::put_value(int x, int y, int value) {
    if (has_16bit_values() && on_canvas(x, y))
        values_[index_of(x, y)] = static_cast<std::uint16_t>(value);
}

std::span<const std::uint8_t> pixel_canvas::canvas_row(int y) const {
    return std::span(pixels_).subspan(static_cast<std::size_t>(y) * size_.width, size_.width);
}

std::vector<rectangle> pixel_canvas::take_changed_areas() {
    dots_since_refresh_ = 0;
    std::vector<rectangle> areas;
    // Neighbouring changed rows merge into one rectangle that covers them all: row 3 with columns
    // 10 to 12 and row 4 with 8 to 9 give x 8, y 3, width 5, height 2. The row that ends a group
    // is unchanged, so the outer step may skip it.
    for (int y = 0; y < size_.height; ++y) {
        const int top = y;
        column_span all;
        for (; y < size_.height && changed_[y].right >= 0; ++y) {
            all = {std::min(all.left, changed_[y].left), std::max(all.right, changed_[y].right)};
            changed_[y] = {};
        }
        if (y > top)
            areas.push_back({all.left, top, all.right - all.left + 1, y - top});
    }
    return areas;
}

void pixel_canvas::mark_all_changed() {
    // Also gives changed_ its size, so the constructor must call this before the first write.
    changed_.assign(size_.height, {0, size_.width - 1});
}

} // namespace varquin
