// What is known about the current image, as the lines of "Info about image".
#pragma once

#include "explorer/explorer.h"

#include <string>
#include <vector>

namespace varquin {

// The numbers line up in a font of fixed width.
std::vector<std::string> image_info_lines(const explorer& state);

} // namespace varquin
