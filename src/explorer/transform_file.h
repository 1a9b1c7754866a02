// Drawing an image file as a 3-D surface, and the choices on the way there that are more than a setting.
#pragma once

#include "explorer/explorer.h"

#include <string>

namespace varquin {

// Takes over the file's settings, and leaves it waiting to be drawn. False when the file is of no use, which
// the user has been told.
bool choose_file_for_transform(explorer& state, const std::string& name);

// Gives stereo the perspective and the eye distance without which there is no depth to see, and brings the
// settings of the glasses into the range 0 to 100.
void prepare_for_glasses(user_settings& settings);

// A map's name, or "*" for the colours of the image file.
std::string offered_transform_map(const explorer& state);

// Red/blue stereo has its own maps, and ignores the name. False, after a message and the bell, when the map
// cannot be read.
bool choose_transform_map(explorer& state, const std::string& name);

// Draws `image_file_name` through the transform.
void transform_file(explorer& state);

} // namespace varquin
