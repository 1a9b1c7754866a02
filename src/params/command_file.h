// Options as they are written in files: command files, initialisation files and parameter entries.
#pragma once

#include "params/options.h"

#include <string_view>

namespace varquin {

// Applies the options of a text up to the first that is refused, and returns their effects. In the two entry
// modes those are the options between the first "{" and a "}" that stands alone.
unsigned run_command_file(option_target& target, std::string_view text, option_mode mode);

// Applies an entry that the user has chosen from a list.
unsigned load_par_entry_commands(option_target& target, std::string_view entry);

} // namespace varquin
