/*
 * Turns a column, a row and a height into a point in space and its pixel, on a scaled and turned
 * plane or on a sphere. Each projection works out its constants once, takes the row from start_row
 * and then answers for single columns, with a camera for the perspective. When fixed point is
 * asked for, project tries it first and falls back on floating point if the overflow flag comes
 * back set.
 */
#include "threed/projection.h"

#include <algorithm>
#include <numbers>

namespace varquin {
namespace {

constexpr int fraction_bits = 16;

// Sixteen bits of fraction leave room for magnitudes below 32768. The negated test also counts a
// value that is not a number as overflowing.
bool overflows(double value) {
    return !(std::abs(value) < 1 << (31 - fraction_bits));
}

vector3_fixed checked_fixed(vector3 v, bool& math_overflow) {
    math_overflow |= overflows(v.x) || overflows(v.y) || overflows(v.z);
    return to_fixed(v, fraction_bits);
}

// A surface with no height at all would have no depth to place the viewer by.
constexpr double least_relief = -0.0001;

} // namespace

// Initialising view_origin_fixed_ also sets viewer_overflows_, which must stay declared before it,
// or its default of false would wipe out the result.
camera::camera(const surface_setup& setup, double viewer_z)
    : view_vector_{std::floor(setup.image.width / 2.0), std::floor(setup.image.height / 2.0),
                   std::trunc(viewer_z)},
      has_perspective_(setup.three_d.perspective != 0),
      view_origin_fixed_(checked_fixed(view_vector_, viewer_overflows_)), adjust_{setup.offsets.xadjust_px,
                                                                                  setup.offsets.yadjust_px} {}

point camera::pixel_of(vector3 v, rounding rule) const {
    if (has_perspective_ && !perspective_project(v, view_vector_))
        return bad_pixel;
    const double half = rule == rounding::nearest ? 0.5 : 0;
    return {saturate(v.x + adjust_.x + half), saturate(v.y + adjust_.y + half)};
}

point camera::unadjusted_pixel_of(vector3_fixed v, rounding rule, bool& math_overflow) const {
    math_overflow |= viewer_overflows_;
    // Without perspective the viewer's z is 0, and the point is then used as it stands.
    if (view_origin_fixed_.z != 0 && !long_persp(v, view_origin_fixed_, fraction_bits, math_overflow))
        return bad_pixel;
    // Half a pixel is 32768 here. The shift rounds down, so 10.6 becomes 11 with the half added
    // and 10 without it.
    const std::int64_t half = rule == rounding::nearest ? 1 << (fraction_bits - 1) : 0;
    return {narrow((v.x + half) >> fraction_bits), narrow((v.y + half) >> fraction_bits)};
}

point camera::adjusted(point pixel) const {
    // Moving the bad pixel would make it look like a real one to later comparisons.
    if (pixel == bad_pixel)
        return pixel;
    return {narrow(std::int64_t{pixel.x} + adjust_.x), narrow(std::int64_t{pixel.y} + adjust_.y)};
}

std::array<vector3, 8> image_box_corners(const surface_setup& setup) {
    const double x = setup.image.width - 1;
    const double y = setup.image.height - 1;
    const double z = setup.source.colors - 1;
    return {{{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0}, {0, 0, z}, {x, 0, z}, {x, y, z}, {0, y, z}}};
}

struct planar_projection::placed_box {
    matrix transform;
    double depth;
};

// Scales and turns the image box, centres it on the image, and moves its far end into the picture plane.
planar_projection::placed_box planar_projection::place_box(const surface_setup& setup) {
    const three_d_settings& three_d = setup.three_d;
    const auto [width, height] = setup.image;
    matrix m = identity_matrix();
    // With the middle of the box at the origin, scaling and turning leave it in place.
    translate_matrix({-width / 2.0, -height / 2.0, -setup.source.colors / 2.0}, m);
    // The factor for z is negative, so greater heights come nearer to the viewer. With 256
    // colours, roughness 30 makes an unturned box 255 * 0.3 = 76.5 deep.
    scale_matrix({three_d.x_scale / 100.0, three_d.y_scale / 100.0,
                  three_d.roughness == 0 ? least_relief : three_d.roughness / -100.0},
                 m);
    if (!setup.writes_scene())
        rotate_matrix(three_d.x_rotation, three_d.y_rotation, three_d.z_rotation, m);

    std::array<vector3, 8> corners = image_box_corners(setup);
    for (vector3& corner : corners)
        corner = vec_mat_mul(corner, m);
    const auto [left, right] = std::ranges::minmax(corners, {}, &vector3::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &vector3::y);
    const auto [front, back] = std::ranges::minmax(corners, {}, &vector3::z);
    // The corners are measured after turning, so the picture is centred by its real extent, and
    // the furthest corner ends at z = 0.
    translate_matrix({(width - right.x - left.x) / 2, (height - bottom.y - top.y) / 2, -back.z}, m);
    return {m, back.z - front.z};
}

planar_projection::planar_projection(const surface_setup& setup)
    : planar_projection(setup, place_box(setup)) {}

// A perspective of 100 puts the viewer level with the front of the box, and 200 twice as far from
// the picture plane. Below 100 the viewer stands inside the box, and points behind it get no
// pixel.
planar_projection::planar_projection(const surface_setup& setup, const placed_box& box)
    : unshifted_(box.transform), view_matrix_(box.transform),
      camera_(setup, -box.depth * setup.three_d.perspective / 100), fixed_point_(setup.fixed_point) {
    // The shift comes after the unshifted copy is taken and before the fixed-point copy is made,
    // so both view matrices have it. For y it is negated because rows count downward.
    translate_matrix({1.0 * setup.offsets.xshift_px, -1.0 * setup.offsets.yshift_px, 0}, view_matrix_);
    view_matrix_fixed_ = to_fixed(view_matrix_, fraction_bits);
    for (const auto& row : view_matrix_)
        matrix_overflows_ |= std::ranges::any_of(row, overflows);
}

vector3_fixed planar_projection::transform_fixed(int column, double height, bool& math_overflow) const {
    math_overflow |= matrix_overflows_;
    const vector3_fixed source = checked_fixed({1.0 * column, 1.0 * row_, height}, math_overflow);
    return long_vec_mat_mul(source, view_matrix_fixed_, fraction_bits, math_overflow);
}

surface_point planar_projection::project(int column, double height, camera::rounding rule) const {
    const auto placed = [](point pixel, vector3 position) {
        return pixel == bad_pixel ? surface_point{} : surface_point{pixel, 0, to_single(position)};
    };
    // The fixed-point result counts only if no step overflowed; otherwise the point is worked out
    // again below. The position kept is the one before perspective, since the camera works on a
    // copy.
    if (fixed_point_) {
        bool math_overflow = false;
        const vector3_fixed v = transform_fixed(column, height, math_overflow);
        const point pixel = camera_.unadjusted_pixel_of(v, rule, math_overflow);
        if (!math_overflow)
            return placed(camera_.adjusted(pixel), from_fixed(v, fraction_bits));
    }
    const vector3 v = vec_mat_mul({1.0 * column, 1.0 * row_, height}, view_matrix_);
    return placed(camera_.pixel_of(v, rule), v);
}

point planar_projection::foot(int column) const {
    bool math_overflow = false;
    const vector3_fixed v = transform_fixed(column, 0, math_overflow);
    const point pixel = camera_.unadjusted_pixel_of(v, camera::rounding::nearest, math_overflow);
    return math_overflow ? bad_pixel : pixel;
}

sphere_projection::angle_steps::angle_steps(int first_degrees, int last_degrees, int count)
    : first(static_cast<float>(first_degrees * std::numbers::pi / 180)),
      step((static_cast<float>(last_degrees * std::numbers::pi / 180) - first) / static_cast<float>(count)) {}

sphere_projection::angle sphere_projection::angle_steps::operator[](int index) const {
    const double value = first + static_cast<double>(step) * index;
    return {static_cast<float>(std::sin(value)), static_cast<float>(std::cos(value))};
}

// The plane's settings serve as angles here: the x and y rotations bound the longitude, the z
// rotation and the x scale the latitude. A call to start_row must come before project, which reads
// the longitude it sets.
sphere_projection::sphere_projection(const surface_setup& setup)
    : setup_(setup), camera_(setup, setup.three_d.perspective * -1.0 * setup.image.height / 100),
      center_{narrow(std::int64_t{setup.image.width / 2} + setup.offsets.xshift_px),
              narrow(std::int64_t{setup.image.height / 2} - setup.offsets.yshift_px)},
      radius_(setup.image.height / 2.0), y_factor_(setup.three_d.y_scale / 100.0),
      x_factor_(y_factor_ * setup.y_aspect_factor()),
      longitudes_(setup.three_d.x_rotation, setup.three_d.y_rotation, setup.source.size.height) {
    // Mountains reach up to the radius, and pits go down from it.
    const int roughness = setup.three_d.roughness;
    const double relief = radius_ * (roughness == 0 ? least_relief : 0.3 * roughness / 100);
    // An image 480 high has a radius of 240. Roughness 100 gives a relief of 72, so heights rise
    // from 168; roughness -100 gives -72, and they go down from 240.
    lowest_radius_ = radius_ - std::max(relief, 0.0);
    radius_per_height_ = relief / setup.source.colors;

    const int columns = setup.source.size.width;
    const angle_steps latitudes(setup.three_d.z_rotation, setup.three_d.x_scale, columns);
    for (int column = 0; column < columns; ++column)
        latitudes_.push_back(latitudes[column]);
}

void sphere_projection::start_row(int row) {
    longitude_ = longitudes_[row];
}

surface_point sphere_projection::project(int column, double height) const {
    const bool shows_far_half = setup_.writes_scene() || setup_.three_d.filltype == fill_type::surface_grid;
    // Between the poles a negative sine puts the point behind the centre, where the near half
    // would cover it.
    if (longitude_.sin < 0 && !shows_far_half)
        return {};

    const angle latitude = latitudes_[column];
    // The cosine fades the relief out toward the poles, where all rows meet and differing heights
    // would tear the surface apart.
    const double r = lowest_radius_ + radius_per_height_ * height * latitude.cos;
    const vector3 v{center_.x + r * latitude.sin * x_factor_,
                    center_.y + r * latitude.cos * longitude_.cos * y_factor_,
                    -r * latitude.cos * longitude_.sin};
    // The pixel is found with z less the radius, which brings the far side of the sphere to z = 0
    // like the back of the plane's box. The returned position stays relative to the centre.
    if (setup_.three_d.perspective != 0) {
        // A scene holds the whole sphere, whatever the screen shows of it.
        const point pixel = perspective_pixel({v.x, v.y, v.z - radius_});
        return pixel == bad_pixel && !setup_.writes_scene() ? surface_point{}
                                                            : surface_point{pixel, 0, to_single(v)};
    }
    const basic_vector3<float> flat =
        to_single({v.x + setup_.offsets.xadjust_px, v.y + setup_.offsets.yadjust_px,
                   setup_.writes_scene() ? v.z : v.z * y_factor_});
    return {{saturate(flat.x), saturate(flat.y)}, 0, flat};
}

point sphere_projection::perspective_pixel(vector3 v) const {
    if (setup_.fixed_point) {
        bool math_overflow = false;
        const point pixel = camera_.unadjusted_pixel_of(checked_fixed(v, math_overflow),
                                                        camera::rounding::nearest, math_overflow);
        if (!math_overflow)
            return camera_.adjusted(pixel);
    }
    return camera_.pixel_of(v, camera::rounding::nearest);
}

} // namespace varquin
