/*
 * Writes the surface as a scene file, row by row, while the painter shows the edges of its
 * triangles. Each point adds a vertex and up to two triangles that tie it to the row above. The
 * writer gathers the text, which goes to the file at the end of each row, so start_row, the points
 * and end_row must follow in that order, with finish after the last row.
 */
#include "threed/scene_output.h"

namespace varquin {

scene_output::scene_output(const surface_setup& setup, const color_table& palette, const std::string& name,
                           host& user)
    : setup_(setup), palette_(palette), file_(name, user),
      writer_(make_scene_writer(setup.three_d.ray, setup.three_d.brief)) {
    writer_->header();
}

void scene_output::start_row(int row) {
    // A strip joins a row to the one above, so row 0 has none.
    in_strip_ = row > 0;
    count_before_strip_ = triangle_count_;
    if (in_strip_)
        writer_->start_strip();
}

void scene_output::add_point(const cell& corners, surface_painter& painter) {
    const auto& [here, left, above, above_right, is_last] = corners;
    // The vertex comes before the tests below, so even a bad point has one.
    writer_->vertex(scaled(here));
    if (here.pixel == bad_pixel || !inside_margins(above.pixel, setup_.image))
        return;

    // Flat water is left out: the second triangle goes when its three corners are water, the first
    // only when all four corners are.
    const bool is_afloat = is_water(here) && is_water(above) && is_water(above_right);
    if (inside_margins(left.pixel.x, setup_.image.width) && !(is_afloat && is_water(left))) {
        add_triangle(here, left, above);
        painter.join(left.pixel, here.pixel, left.color);
        painter.join(left.pixel, above.pixel, left.color);
        painter.join(above.pixel, here.pixel, here.color);
    }
    if (!is_last && inside_margins(above_right.pixel, setup_.image) && !is_afloat) {
        add_triangle(here, above, above_right);
        painter.join(above.pixel, here.pixel, here.color);
        painter.join(above_right.pixel, here.pixel, here.color);
        painter.join(above_right.pixel, above.pixel, above.color);
    }
}

void scene_output::end_row() {
    if (in_strip_)
        writer_->end_strip(triangle_count_ > count_before_strip_);
    writer_->end_row();
    file_.write(writer_->take_text());
}

bool scene_output::finish(bool drawing_complete, keyboard& keys) {
    writer_->trailer(triangle_count_);
    const std::string text = writer_->take_text();
    // After a whole drawing a key can still stop the end, which is long for a list of lines; a drawing that a
    // key has stopped already only writes what it has.
    constexpr std::size_t piece = 1 << 16;
    // A text of 200000 bytes goes out in four pieces, with a poll after each of the first three. A
    // key pressed there returns before the commit.
    for (std::size_t at = 0; at < text.size(); at += piece) {
        file_.write(std::string_view(text).substr(at, piece));
        if (drawing_complete && at + piece < text.size() &&
            keys.key_pressed_after(keyboard::work_between_polls))
            return false;
    }
    return file_.finish(drawing_complete);
}

// A list of lines needs its whole grid.
bool scene_output::is_water(const surface_point& corner) const {
    return corner.position.z == water_depth && setup_.three_d.ray != scene_format::acrospin;
}

// The image spans -1 to 1 in x and y.
scene_triple scene_output::scaled(const surface_point& corner) const {
    // In an image 640 wide, x 0 gives -1, 320 gives 0 and 640 gives 1. With 256 colours, z 0 gives
    // -1 and z -256 gives 1.
    const auto [x, y, z] = corner.position;
    return {static_cast<float>(2.0 * x / setup_.image.width - 1),
            static_cast<float>(2.0 * y / setup_.image.height - 1),
            static_cast<float>(-2.0 * z / setup_.source.colors - 1)};
}

void scene_output::add_triangle(const surface_point& a, const surface_point& b, const surface_point& c) {
    ++triangle_count_;
    const std::array corners{scaled(a), scaled(b), scaled(c)};
    // Corners are compared after scaling; two that coincide leave no area to draw.
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0])
        return;

    const auto mean = [&](std::uint8_t rgb::*component) {
        int sum = 0;
        for (const int index : {a.color, b.color, c.color})
            sum += palette_[std::clamp(index, 0, 255)].*component;
        // Reds of 30, 60 and 90 add up to 180, and 180 / 765 is about 0.24.
        return static_cast<float>(sum / (3 * 255.0));
    };
    writer_->triangle({corners, {mean(&rgb::red), mean(&rgb::green), mean(&rgb::blue)}, a.color});
}

} // namespace varquin
