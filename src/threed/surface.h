// What the parts of the 3-D transform have in common: the picture that goes in, and the points that it
// becomes.
#pragma once

#include "image/geometry.h"
#include "settings/three_d_settings.h"
#include "threed/eye_plotter.h"
#include "threed/matrix.h"

#include <span>

namespace varquin {

// The picture whose colour indices are taken as heights.
struct height_field {
    extent size;
    int colors = 256; // the range of its heights
    bool has_fractions = false;
};

struct height_row {
    int number = 0;
    std::span<const std::uint8_t> colors;
    std::span<const std::uint8_t> fractions = {}; // 256ths to add to each height, from a 16-bit picture
};

// The choices of one pass over the picture.
struct surface_setup {
    three_d_settings three_d;
    height_field source;
    extent image;
    eye_offsets offsets;
    bool fixed_point = false;

    bool writes_scene() const { return three_d.ray != scene_format::none; }

    // What stretches a width so that the image counts as 4:3.
    double y_aspect_factor() const { return 0.75 * image.width / image.height; }
};

constexpr point bad_pixel{bad_point_value, bad_point_value};

// Points this far outside the image take part in no line or triangle.
constexpr int bad_point_limit = -3000;

constexpr bool inside_margins(int coordinate, int length) {
    return coordinate > bad_point_limit && coordinate < length - bad_point_limit;
}

constexpr bool inside_margins(point pixel, extent image) {
    return inside_margins(pixel.x, image.width) && inside_margins(pixel.y, image.height);
}

// As it is made, it is the bad point: one that cannot be seen.
struct surface_point {
    point pixel = bad_pixel;
    int color = 0;
    basic_vector3<float> position = {bad_point_value, bad_point_value, bad_point_value}; // before perspective
};

// A point with those of its neighbours that have been placed before it. One that does not exist is bad.
struct cell {
    surface_point& here;
    const surface_point& left;
    const surface_point& above;
    const surface_point& above_right; // the same as `above` for the last point of a row
    bool is_last;
};

constexpr basic_vector3<float> to_single(vector3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

constexpr vector3 to_double(basic_vector3<float> v) {
    return {v.x, v.y, v.z};
}

} // namespace varquin
