/*
 * Carries a height picture row by row into three dimensions and draws it, or hands its points to a
 * scene file. For each row that is drawn, heights are raised to the waterline and projected, and
 * each point is joined with its neighbours to the left and in the row before. Those neighbours are
 * kept in last_row_points_, so rows must arrive from top to bottom. The fill type decides whether
 * a point becomes a dot, a line or part of a filled cell.
 */
#include "threed/surface_pass.h"

#include "threed/preview_outlines.h"

namespace varquin {

// light_direction may read the projection, so projection_ has to be made before light_. Plain
// points need no neighbours, shades or scene, which lets whole rows take a shorter path.
surface_pass::surface_pass(const surface_setup& setup, const user_settings& settings, int num_colors,
                           surface_painter& painter, scene_output* scene, host& user)
    : setup_(setup), num_colors_(num_colors), painter_(painter), scene_(scene),
      projection_(three_d_.sphere ? projection(sphere_projection(setup))
                                  : projection(planar_projection(setup))),
      light_(light_direction(), three_d_.smoothing, num_colors,
             settings.program.debug == debug_mode::none ? nullptr : &user),
      random_(static_cast<unsigned>(settings.options.rseed)),
      plain_points_(three_d_.filltype == fill_type::points && !three_d_.sphere && !scene &&
                    !setup.source.has_fractions && settings.program.debug != debug_mode::no_point_shortcut),
      last_row_points_(setup.source.size.width) {
    if (scene || three_d_.preview || three_d_.filltype == fill_type::surface_grid) {
        // The column step is widened to keep the cells square on a 4:3 screen: a 320 by 200 image
        // with `coarse` at 20 has steps of 10 rows and 12 columns.
        row_step_ = setup.image.height / three_d_.coarse;
        column_step_ = std::max(saturate(setup.y_aspect_factor() * row_step_), 1);
    }
    // Water has one depth just on a plane, so with a sphere the scene keeps the depth it had.
    if (const auto* plane = std::get_if<planar_projection>(&projection_); plane && scene)
        scene->water_depth = plane->project(0, three_d_.waterline).position.z;
    if (three_d_.preview && three_d_.showbox)
        std::visit([&](const auto& shape) { draw_preview_outlines(setup, shape, painter); }, projection_);
}

vector3 surface_pass::light_direction() const {
    const vector3 light = light_vector(three_d_);
    if (three_d_.filltype != fill_type::light_before)
        return light;
    const matrix& m = std::get<planar_projection>(projection_).view_matrix();
    // Subtracting the transformed origin removes the shift in the matrix and leaves a pure
    // direction. The matrix exists only for a plane, and std::get throws for a sphere.
    return vec_mat_mul(light, m) - vec_mat_mul({}, m);
}

// The first row and column have no shades, so the light needs the second ones to begin with.
bool surface_pass::is_drawn(int index, int step, int last) const {
    // The last index is drawn even off the step, so that the surface reaches its edge: a step of
    // 10 and a last index of 25 give 0, 10, 20 and 25.
    return step == 1 || index % step == 0 || index == last ||
           (index == 1 && !scene_ && is_lit(three_d_.filltype));
}

// Colour 0 stays 0 as background; with a waterline of 30, a height of 12 becomes 30.
int surface_pass::above_water(int color) const {
    return color == 0 ? 0 : std::max(color, three_d_.waterline);
}

// Squaring makes small changes the common ones.
int surface_pass::jittered(int color) {
    if (three_d_.randomize == 0 || color <= three_d_.waterline)
        return color;
    const auto draw = static_cast<int>(random_() >> 8);
    const int root = draw & 127;
    // With `randomize` at 3, a root of 64 changes the colour by 2 and the largest, 127, by 7. Bit
    // 7 of the draw gives the sign.
    const int change = (root * root) >> (14 - three_d_.randomize);
    color += draw & 128 ? -change : change;
    // Land stays at least one above the waterline, so that it is not taken for water.
    return color >= num_colors_ ? num_colors_ - 2 : std::max(color, three_d_.waterline + 1);
}

void surface_pass::transform_line_3d(const height_row& row) {
    // A skipped row leaves last_row_points_ alone, so the next drawn row connects to the last
    // drawn one.
    if (!is_drawn(row.number, row_step_, setup_.image.height - 1))
        return;
    painter_.start_row(row.number);
    light_.start_row();
    std::visit([&](auto& shape) { shape.start_row(row.number); }, projection_);
    if (plain_points_)
        return plot_plain_points(std::get<planar_projection>(projection_), row);

    if (scene_)
        scene_->start_row(row.number);
    std::visit([&](const auto& shape) { draw_row(shape, row); }, projection_);
    if (scene_)
        scene_->end_row();
}

void surface_pass::plot_plain_points(const planar_projection& plane, const height_row& row) {
    for (int column = 0; column < setup_.source.size.width; ++column) {
        const int color = painter_.source_color = above_water(row.colors[column]);
        painter_.dot(plane.project(column, color, camera::rounding::down).pixel, color);
    }
}

template <class Projection>
void surface_pass::draw_row(const Projection& shape, const height_row& row) {
    const int last = setup_.source.size.width - 1;
    surface_point left;
    for (int column = 0; column <= last; ++column) {
        if (is_drawn(column, column_step_, last)) {
            const int color = above_water(row.colors[column]);
            // A height that the waterline has raised is no longer the picture's own, so its
            // fraction must not be added.
            const bool has_fraction = setup_.source.has_fractions && color == row.colors[column];
            surface_point here =
                shape.project(column, color + (has_fraction ? row.fractions[column] / 256.0 : 0));
            // The jitter comes after the projection and changes the colour, not the height.
            here.color = painter_.source_color = jittered(color);

            // Entries from this column onward still belong to the row before, as they are replaced
            // after use.
            const cell corners{here, left, last_row_points_[column],
                               last_row_points_[std::min(column + column_step_, last)], column == last};
            if (scene_)
                scene_->add_point(corners, painter_);
            else if (here.pixel != bad_pixel)
                draw_point(shape, {column, row.number}, corners);
            left = here;
        }
        // Skipped columns repeat the last drawn point. With a step of 10, column 1 looks for its
        // upper right neighbour at 11 and finds the point of column 10.
        last_row_points_[column] = left;
    }
}

template <class Projection>
void surface_pass::draw_point(const Projection& shape, point source, const cell& corners) {
    surface_point& here = corners.here;
    switch (three_d_.filltype) {
    case fill_type::surface_grid:
        painter_.join(corners.left.pixel, here.pixel, here.color);
        return painter_.join(corners.above.pixel, here.pixel, here.color);
    case fill_type::points: return painter_.dot(here.pixel, here.color);
    case fill_type::wire_frame: return painter_.join(corners.left.pixel, here.pixel, here.color);
    case fill_type::interpolated:
    case fill_type::flat: return fill_cell(corners, source.x == 0);
    case fill_type::bars:
        // The foot is moved to the edge of the image, so that a bar rising from outside still
        // starts at its border.
        if (const point foot = shape.foot(source.x); foot != bad_pixel)
            painter_.join({std::clamp(foot.x, 0, setup_.image.width - 1),
                           std::clamp(foot.y, 0, setup_.image.height - 1)},
                          here.pixel, here.color);
        return;
    case fill_type::light_after:
    case fill_type::light_before:
        // A cell is filled only when all its corners have shades.
        if (light_.shade(here, corners.left, corners.above) && source.y > 1)
            fill_cell(corners, source.x == 1);
        return;
    }
}

// Two triangles from neighbouring columns make up a cell, with the diagonal running up to the
// right. The first column has no left neighbour and the last has none at the upper right. The
// current point comes last because a flat triangle takes its colour.
void surface_pass::fill_cell(const cell& corners, bool is_first) {
    if (is_first || !corners.is_last)
        painter_.fill_triangle(corners.above_right, corners.above, corners.here);
    if (!is_first)
        painter_.fill_triangle(corners.left, corners.above, corners.here);
}

} // namespace varquin
