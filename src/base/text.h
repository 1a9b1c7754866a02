// Words and numbers as text. Everything here works as in the "C" locale, whatever the user's is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varquin {

std::string lowercase_string(std::string_view text);

bool equal_ignoring_case(std::string_view a, std::string_view b);

// The order of every sorted list of names: by the first 40 characters, in any case.
bool compare_names(std::string_view a, std::string_view b);

// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

// Adds line breaks so that no line is longer than `width` bytes: after the last '/' or blank that lets a line
// fit, and inside a word that is longer than a line. Taking the added breaks out again gives the text.
std::string break_lines(std::string_view text, std::size_t width);

// These read the number that the text starts with, after white space, and remove it from the text. A text
// without one is left alone; "nan", "inf" and values out of range are not numbers.
std::optional<std::int64_t> take_integer(std::string_view& text);
std::optional<double> take_real(std::string_view& text);

// These accept only a text that holds nothing after the number.
std::optional<int> parse_int(std::string_view text);
std::optional<double> parse_real(std::string_view text);

// The double that results from writing the value with so many significant digits and reading it back.
double round_to_digits(double value, int digits);

} // namespace varquin
