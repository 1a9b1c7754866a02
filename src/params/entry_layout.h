// Lays out an entry of a parameter file: its name, its comments, and its options in lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace varquin {

using entry_comments = std::array<std::string, 4>;

// Empty comments are left out. An option that is too long for a line is continued with "\".
std::string lay_out_entry(std::string_view name, const entry_comments& comments, std::string_view options);

} // namespace varquin
