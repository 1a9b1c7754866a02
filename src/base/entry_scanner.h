// Finds the entries `name { ... }` of a parameter, formula, IFS or L-system file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varquin {

constexpr std::size_t max_entry_name_length = 40;

struct definition_entry {
    std::string name;   // a longer one is cut
    std::size_t offset; // of the name in the text
};

// An entry starts with its name, has its "{" on the same line, and ends at the next "}".
std::vector<definition_entry> scan_entries(std::string_view text);

// The entries that the user may choose from: those that are closed, and not named "comment". A Ctrl-Z ends
// the text.
std::vector<definition_entry> scan_entry_names(std::string_view text);

// Whether an entry of that name would be among them.
bool is_usable_entry_name(std::string_view name);

// The text from the first entry of that name, in any case, to the end.
std::optional<std::string_view> find_entry(std::string_view text, std::string_view name);

} // namespace varquin
