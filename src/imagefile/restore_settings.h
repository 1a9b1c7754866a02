// From the parameters in an image file, whatever their version and however damaged, to settings that can be
// used.
#pragma once

#include "imagefile/parameter_blocks.h"

namespace varquin {

struct restored_image {
    user_settings settings;
    calc_progress progress;
    bool has_bad_type = false; // type 0 has taken its place
};

// The current settings, overlaid with the file's. When the file is wanted for the 3-D transform
// (`image_3d_mode`), the 3-D settings and the arithmetic stay as they are.
restored_image restore_settings(const image_parameters& file, const user_settings& current, int num_colors);

} // namespace varquin
