// The program's arguments, and the initialisation files that are read after them.
#pragma once

#include "params/options.h"

#include <span>
#include <string>

namespace varquin {

// What the command line asks for besides settings.
struct start_up_requests {
    bool private_colormap = false;
    bool load_image = false; // the file is in `image_file_name`
};

// The arguments are those after the program's name.
start_up_requests process_command_line(option_target& target, std::span<const std::string> arguments);

} // namespace varquin
