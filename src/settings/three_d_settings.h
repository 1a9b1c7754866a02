// The settings of the 3-D transform, which the 3-D orbit and IFS types share.
#pragma once

#include "image/colors.h"

#include <string>

namespace varquin {

// How the transform draws each point of the surface. Options and image files hold these three kinds of code.
enum class fill_type {
    surface_grid = -1,
    points = 0,
    wire_frame = 1,
    interpolated = 2,
    flat = 3,
    bars = 4,
    light_after = 5,  // the light stays with the viewer
    light_before = 6, // the light turns with the surface
};

constexpr bool is_lit(fill_type fill) {
    return fill == fill_type::light_after || fill == fill_type::light_before;
}

enum class stereo_mode { none = 0, alternate = 1, superimpose = 2, photo = 3 };

// Whether both eyes share one picture, for red/blue glasses.
constexpr bool merges_eyes(stereo_mode stereo) {
    return stereo == stereo_mode::alternate || stereo == stereo_mode::superimpose;
}

enum class scene_format {
    none = 0,
    dkb = 1,
    vivid = 2,
    raw = 3,
    mtv = 4,
    rayshade = 5,
    acrospin = 6,
    dxf = 7
};

// In the sphere form the three rotations and `x_scale` hold the longitudes and latitudes that the image
// spans, and `y_scale` holds the radius.
struct three_d_settings {
    bool sphere = false;
    int x_rotation = 60;
    int y_rotation = 30;
    int z_rotation = 0;
    int x_scale = 90;
    int y_scale = 90;
    int roughness = 30;
    int waterline = 0;
    fill_type filltype = fill_type::points;
    int perspective = 0;
    int x_shift = 0;
    int y_shift = 0;
    int x_trans = 0;
    int y_trans = 0;

    int light_x = 1;
    int light_y = -1;
    int light_z = 1;
    int smoothing = 0;
    int randomize = 0;
    int ambient = 20;
    int haze = 0;
    rgb background = {51, 153, 200};
    int transparent = 0;
    int transparent_high = 0;

    bool preview = false;
    bool showbox = false;
    int coarse = 20;
    scene_format ray = scene_format::none;
    bool brief = false;

    stereo_mode stereo = stereo_mode::none;
    int interocular = 0;
    int converge = 0;
    int red_crop_left = 4;
    int red_crop_right = 0;
    int blue_crop_left = 0;
    int blue_crop_right = 4;
    int red_bright = 80;
    int blue_bright = 100;

    bool operator==(const three_d_settings&) const = default;
};

// Returns the projection and the light to the defaults of the form that `sphere` selects.
void reset_light_defaults(three_d_settings& three_d);

// Where the transform's results go. No reset touches these.
struct three_d_output {
    bool targa_out = false;
    bool targa_overlay = false;
    std::string lightname = "fract001.tga";
    std::string ray_name = "fract001";
};

} // namespace varquin
