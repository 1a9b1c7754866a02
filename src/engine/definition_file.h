// Opens one entry of a parameter, IFS or L-system file.
#pragma once

#include "image/host.h"

#include <optional>
#include <string>

namespace varquin {

// The file's text from the entry's name on. Nothing, after a message, when the file or the entry is missing.
std::optional<std::string> open_definition_entry(const std::string& file_name, std::string_view entry_name,
                                                 const std::string& fractdir, host& user);

} // namespace varquin
