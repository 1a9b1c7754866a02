// Finds the entries `name { ... }` of a parameter, formula, IFS or L-system file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varquin {

struct definition_entry {
    std::string name;   // at most 40 characters
    std::size_t offset; // of the name in the text
};

// An entry starts with its name, has its "{" on the same line, and ends at the next "}".
std::vector<definition_entry> scan_entries(std::string_view text);

// The text from the first entry of that name, in any case, to the end.
std::optional<std::string_view> find_entry(std::string_view text, std::string_view name);

} // namespace varquin
