/*
 * Draws the dots, lines and triangles of a surface through an eye plotter, and copies the plotted
 * pixels in full colour to the Targa image if there is one. Shapes are broken down into pixels
 * that all end in put, where the canvas and Targa colours part. The caller must set the row and
 * source_color before drawing, because haze, tint and transparency depend on them.
 */
#include "threed/surface_painter.h"

#include <algorithm>

namespace varquin {
namespace {

// The limits are the same for any image size: a coordinate of 3000 passes and 3001 does not.
bool is_far_out(point pixel) {
    return std::min(pixel.x, pixel.y) < bad_point_limit || std::max(pixel.x, pixel.y) > -bad_point_limit;
}

// Each corner weighs as much as the other two are away, by Manhattan distance.
int interpolated_color(point pixel, const surface_point& a, const surface_point& b, const surface_point& c) {
    const auto distance = [&](const surface_point& corner) -> std::int64_t {
        return std::abs(corner.pixel.x - pixel.x) + std::abs(corner.pixel.y - pixel.y);
    };
    const std::int64_t to_a = distance(a);
    const std::int64_t to_b = distance(b);
    const std::int64_t to_c = distance(c);
    // When all three corners fall on this pixel the weights are zero, and the division below would
    // fail.
    if (to_a + to_b + to_c == 0)
        return c.color;
    // The weights add up to twice the total distance, hence the divisor. At corner a, with b and c
    // both 10 away, colours 50, 10 and 30 give (1000 + 100 + 300) / 40 = 35.
    return static_cast<int>(((to_b + to_c) * a.color + (to_a + to_c) * b.color + (to_a + to_b) * c.color) /
                            (2 * (to_a + to_b + to_c)));
}

} // namespace

// The tints are taken from the palette here, so a later change of palette does not reach this
// painter. An ambient light of 20 gives a factor of 204, and one of 100 still leaves 1.
surface_painter::surface_painter(const surface_setup& setup, const eye_plotter& eye,
                                 const palette_state& colors, targa_image* targa, keyboard& keys)
    : three_d_(setup.three_d), image_(setup.image), eye_(eye), targa_(targa), keys_(keys),
      num_colors_(colors.num_colors),
      has_transparency_(three_d_.transparent != 0 || three_d_.transparent_high != 0),
      dot_colors_(has_transparency_ ? num_colors_ : setup.source.colors),
      ambient_factor_(std::max(255 * (100 - three_d_.ambient) / 100, 1)), span_table_(image_.height) {
    std::ranges::transform(colors.palette, tints_.begin(), rgb_to_hsv);
}

// Haze grows with the square of the distance from the last row. With 101 rows and a haze of 40,
// row 50 lets 90 percent of the colour through and row 0 lets 60. An image of one row would divide
// by zero without the lower bound on last_row.
void surface_painter::start_row(int row) {
    const double last_row = std::max(image_.height - 1, 1);
    const double rows_behind = last_row - row;
    const int haze = saturate(three_d_.haze * rows_behind * rows_behind / (last_row * last_row));
    haze_factor_ = 100 - std::min(haze, 100);
}

// Both bounds belong to the range. If both are 0, colour 0 still counts as transparent, so callers
// first check that transparency was asked for.
bool surface_painter::is_transparent(int color) const {
    return color >= three_d_.transparent && color <= three_d_.transparent_high;
}

bool surface_painter::is_stopped_after(int work) {
    return keys_.peek_key() != no_key || keys_.key_pressed_after(work);
}

void surface_painter::dot(point pixel, int color) {
    if (on_image(pixel) && color >= 0 && color < dot_colors_ && !(has_transparency_ && is_transparent(color)))
        put(pixel.x, pixel.y, color, color);
}

void surface_painter::line(point from, point to, int color) {
    const auto [left, right] = std::minmax(from.x, to.x);
    const auto [top, bottom] = std::minmax(from.y, to.y);
    // This drops a line whose bounding box misses the image; dot clips the others pixel by pixel.
    if (right < 0 || bottom < 0 || left >= image_.width || top >= image_.height)
        return;
    if (!is_stopped_after(std::max(right - left, bottom - top)))
        draw_line(from, to, [&](int x, int y) { dot({x, y}, color); });
}

void surface_painter::join(point from, point to, int color) {
    if (inside_margins(from, image_) && inside_margins(to, image_))
        line(from, to, color);
}

// Traces the edges to learn how far each row reaches, and fills the rows.
template <class Plot>
void surface_painter::scan_triangle(const std::array<point, 3>& corners, Plot plot) {
    // At least one corner must be on the image, as fill_triangle ensures. Otherwise the clipped
    // top could lie below the bottom, and the table would be indexed outside its rows.
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &point::y);
    const int top = std::max(highest.y, 0);
    const int bottom = std::min(lowest.y, image_.height - 1);
    // The spans start inside out, so the first edge pixel in a row sets both ends.
    std::fill(&span_table_[top], &span_table_[bottom] + 1, column_span{INT_MAX, INT_MIN});
    int traced = 0;
    for (int edge = 0; edge < 3; ++edge) {
        draw_line(corners[edge], corners[(edge + 1) % 3], [&](int x, int y) {
            ++traced;
            if (y >= top && y <= bottom)
                span_table_[y] = {std::min(span_table_[y].left, x), std::max(span_table_[y].right, x)};
        });
    }
    for (int y = top; y <= bottom; ++y) {
        const int left = std::max(span_table_[y].left, 0);
        const int right = std::min(span_table_[y].right, image_.width - 1);
        // The work of tracing the edges is charged to the first row; after that the count is zero.
        if (is_stopped_after(std::exchange(traced, 0) + std::max(right - left, 0)))
            return;
        for (int x = left; x <= right; ++x)
            plot(point{x, y});
    }
}

void surface_painter::fill_triangle(const surface_point& a, const surface_point& b, const surface_point& c) {
    const std::array corners{a.pixel, b.pixel, c.pixel};
    if (std::ranges::any_of(corners, is_far_out) ||
        !(on_image(a.pixel) || on_image(b.pixel) || on_image(c.pixel)) || keys_.peek_key() != no_key)
        return;
    if (three_d_.filltype == fill_type::flat)
        return scan_triangle(corners, [&](point pixel) { dot(pixel, c.color); });
    // A blended triangle is judged as a whole by its source pixel, while a flat one is tested in
    // dot.
    if (three_d_.transparent_high != 0 && is_transparent(source_color))
        return;

    const bool lit = is_lit(three_d_.filltype);
    scan_triangle(corners, [&](point pixel) {
        const int color = interpolated_color(pixel, a, b, c);
        // Shades count darkness, and ambient light lowers them: with a factor of 204, shade 200
        // becomes 40801 >> 8 = 159. The result is at least 1, so a lit triangle does not use
        // canvas colour 0.
        if (color >= 0 && color < num_colors_)
            put(pixel.x, pixel.y, color, lit ? std::max((color * ambient_factor_ + 1) >> 8, 1) : color);
    });
}

void surface_painter::put(int x, int y, int color, int canvas_color) {
    // A pixel for which the plotter returns no index is left out of the Targa image too.
    const std::optional<int> index = eye_.plot(x, y, canvas_color);
    if (targa_ && index)
        targa_->put(x, y, merges_eyes(three_d_.stereo) ? merged(x, y, canvas_color, *index) : shaded(color));
}

rgb surface_painter::shaded(int color) const {
    const bool is_own_tint = three_d_.filltype == fill_type::interpolated || merges_eyes(three_d_.stereo);
    hsv tint = tints_[std::clamp(is_own_tint ? color : source_color, 0, 255)];
    if (is_lit(three_d_.filltype)) {
        // Shade 100 with a factor of 204 leaves 45135 of 65535 parts of the brightness. The
        // arithmetic is unsigned because the product can exceed a signed 32-bit number.
        if (!is_own_tint)
            tint.value = (65535U - color * ambient_factor_) * tint.value / 65535;
        constexpr int mid_grey = 32640;
        tint.saturation = tint.saturation * haze_factor_ / 100;
        // Haze draws the brightness toward mid grey from either side, so the difference may be
        // negative and needs the cast. With half the colour getting through, 65280 becomes 48960.
        tint.value = mid_grey + (static_cast<int>(tint.value) - mid_grey) * haze_factor_ / 100;
    }
    return hsv_to_rgb(tint);
}

// A lit surface has the left eye's shade in red and the right eye's in blue, with more levels than the
// canvas.
rgb surface_painter::merged(int x, int y, int color, int index) const {
    if (!is_lit(three_d_.filltype) || (three_d_.stereo == stereo_mode::superimpose && num_colors_ != 256))
        return shaded(index);
    const auto brightness = static_cast<std::uint8_t>(255 - color);
    // The right eye keeps the red already stored at the pixel, so the left eye must be drawn
    // first; its own pixels clear the blue.
    return eye_.eye() == stereo_eye::left ? rgb{brightness, 0, 0} : rgb{targa_->get(x, y).red, 0, brightness};
}

} // namespace varquin
