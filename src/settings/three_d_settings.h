// The settings of the 3-D transform, which the 3-D orbit and IFS types share.
#pragma once

#include "image/colors.h"

#include <string>

namespace varquin {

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
    int filltype = 0;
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
    int ray = 0;
    bool brief = false;

    int stereo = 0;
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
