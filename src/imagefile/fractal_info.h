// The record in which an image file carries everything that is needed to calculate its image again.
#pragma once

#include "engine/calc_progress.h"
#include "imagefile/gif_format.h"
#include "settings/user_settings.h"

namespace varquin {

constexpr std::size_t fractal_info_size = 502;
constexpr int fractal_info_version = 9;
constexpr std::string_view fractal_info_signature{"Fractal\0", 8};

struct fractal_info {
    // Most fields of the file form stand for a setting. Of `passes`, `distest` and `periodicity` they hold
    // the values that were in force, and `potential_16bit` says whether the file has 16 bits to a pixel.
    user_settings settings = {};

    int version = fractal_info_version;
    extent canvas_size = {};
    int num_colors = 256;
    float final_aspect_ratio = 0;

    image_status calc_state = image_status::parameters_changed;
    int calc_time = 0;
    int use_float = 0; // the low byte is 0 for fixed point
    int image_3d_mode = 0;
    int extension_length = 0; // of all the file's parameter blocks together

    // Where the versions before 7 keep the third and fourth parameters.
    double params2_single = 0;
    double params3_single = 0;
};

bytes to_file_form(const fractal_info& info);

// Whether the file form holds the iteration limit, the bailout and the sizes as they are, rather than the
// nearest values that fit.
bool holds_limits(const fractal_info& info);

// What the record's version does not have yet keeps its value from `base`. The values are not checked, except
// that an infinity or not-a-number is read as 0.
fractal_info from_file_form(byte_span record, const user_settings& base = {});

} // namespace varquin
