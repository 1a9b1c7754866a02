// Describes an image in options, which bring it back when they are read in this order.
#pragma once

#include "engine/image_constants.h"
#include "image/geometry.h"
#include "settings/user_settings.h"

#include <string>

namespace varquin {

// What the settings do not say about the image.
struct entry_context {
    extent image_size;
    const image_constants& last_image;
    int num_colors = 256;
    std::string colors_value = {}; // empty when the palette is not recorded
};

// The options, separated by blanks. Most of those that a reset gives anyway are left out.
std::string entry_options(const user_settings& settings, const entry_context& context);

} // namespace varquin
