/*
 * Draws a box along the light's direction for a preview and, on a plane, the outline of the image
 * box. Both boxes hold their eight corners in the same order, are carried to the screen corner by
 * corner, and are then joined by the same edge functions. The light's box has a viewer at a fixed
 * distance and is drawn first, so the image box lies over it.
 */
#include "threed/preview_outlines.h"

#include "threed/light_source.h"

namespace varquin {
namespace {

using box = std::array<vector3, 8>; // round the bottom face, then round the top face

constexpr int perspective_base_distance = 250;

// An edge to a bad point is too long to be drawn.
void draw_edge(vector3 from, vector3 to, int color, surface_painter& painter) {
    constexpr int too_long = -2 * bad_point_limit;
    painter.source_color = color;
    if (std::abs(from.x - to.x) < too_long && std::abs(from.y - to.y) < too_long)
        painter.line({saturate(from.x), saturate(from.y)}, {saturate(to.x), saturate(to.y)}, color);
}

void draw_face(const box& corners, int first, int color, surface_painter& painter) {
    // The remainder closes the loop: with `first` at 4 the edges are 4-5, 5-6, 6-7 and 7-4.
    for (int i = 0; i < 4; ++i)
        draw_edge(corners[first + i], corners[first + (i + 1) % 4], color, painter);
}

// Two uprights in one colour and two in the next.
void draw_uprights(const box& corners, int color, surface_painter& painter) {
    for (int i = 0; i < 4; ++i)
        draw_edge(corners[i], corners[i + 4], color + i / 2, painter);
}

// From corner 0 to corner 6 is the way of the light.
box light_box(const surface_setup& setup) {
    const auto [width, height] = setup.image;
    const int perspective = setup.three_d.perspective;
    const int center_x = 3 * width / 16;
    const int center_y =
        setup.three_d.filltype == fill_type::light_before ? 11 * height / 16 : 3 * height / 4;
    // For an image of 640 by 480 the length is 240. A perspective of 50 shrinks it to 240 * 850 /
    // 1300, about 157, and one of 250 halves it.
    double length = std::floor(std::min(width, height) / 2.0);
    if (perspective != 0 && perspective <= perspective_base_distance)
        length *= (perspective_base_distance + 600) / (2.0 * perspective + 1200);

    // A light vector that cannot be normalised gives a zero diagonal, and all corners fall on one
    // point.
    const vector3 diagonal = normalize_vector(light_vector(setup.three_d)).value_or(vector3{}) * length;
    const vector3 base{center_x - diagonal.x / 2, center_y - diagonal.y / 2, 0};
    const vector3 tip = base + diagonal;
    box corners;
    // Going round a face, x and y change in turn, so corner 2 is opposite 0; with the z of the
    // tip, corner 6 differs from 0 in all three.
    for (int i = 0; i < 8; ++i)
        corners[i] = {i % 4 < 2 ? base.x : tip.x, (i + 1) % 4 < 2 ? base.y : tip.y, i < 4 ? base.z : tip.z};
    return corners;
}

void draw_light_box(const surface_setup& setup, const matrix& turn, const camera& view,
                    surface_painter& painter) {
    const vector3 viewer{view.view_vector().x, view.view_vector().y, -3 * perspective_base_distance};
    box corners = light_box(setup);
    for (vector3& corner : corners) {
        corner = vec_mat_mul(corner, turn);
        // A bad point is left unscaled, so that draw_edge still finds its edges too long.
        if (perspective_project(corner, viewer))
            corner.x *= setup.y_aspect_factor();
    }
    const vector3 tip = corners[6];
    draw_face(corners, 0, 2, painter);
    draw_edge(corners[0], tip, 8, painter);
    draw_uprights(corners, 4, painter);
    draw_face(corners, 4, 3, painter);

    constexpr int blob_color = 10;
    painter.source_color = blob_color;
    // A square of seven by seven dots without its four corners, where the sum would be 6.
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j)
            if (std::abs(i) + std::abs(j) <= 5)
                painter.dot({saturate(tip.x + i), saturate(tip.y + j)}, blob_color);
}

} // namespace

void draw_preview_outlines(const surface_setup& setup, const planar_projection& plane,
                           surface_painter& painter) {
    const bool light_turns = setup.three_d.filltype == fill_type::light_before;
    // With light_before the light turns with the surface. The matrix without the shift keeps the
    // box from moving along when the surface is shifted.
    draw_light_box(setup, light_turns ? plane.unshifted_matrix() : identity_matrix(), plane.view(), painter);

    box corners = image_box_corners(setup);
    for (vector3& corner : corners) {
        const point pixel =
            plane.view().pixel_of(vec_mat_mul(corner, plane.view_matrix()), camera::rounding::down);
        corner = {1.0 * pixel.x, 1.0 * pixel.y, 0};
    }
    draw_face(corners, 0, 2, painter);
    draw_uprights(corners, 5, painter);
    draw_face(corners, 4, 8, painter);
}

void draw_preview_outlines(const surface_setup& setup, const sphere_projection& sphere,
                           surface_painter& painter) {
    // A sphere has no matrix to turn the light by, so the box is drawn unturned whatever the fill
    // type.
    draw_light_box(setup, identity_matrix(), sphere.view(), painter);
}

} // namespace varquin
