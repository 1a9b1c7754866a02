// The value of an option `name=value`, cut into its "/"-separated fields.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace varquin {

// Stored by the unchecked keywords for a value that is no integer.
constexpr int not_an_integer = -32767;

struct option_field {
    std::string_view text;
    std::optional<double> real; // every integer is a real too
    std::optional<int> integer;
};

struct option_value {
    explicit option_value(std::string_view value);

    std::string_view text;
    std::vector<option_field> fields; // a trailing "/" starts none

    char first_char = 0;        // of the last field
    std::optional<bool> yes_no; // from the last field that starts with "y" or "n"

    // The first field as an integer: 0 for an empty value, and `not_an_integer` for a word or a fraction.
    // Nothing for a number that no int can hold.
    std::optional<int> first_int;

    // The fields, provided that all of them are of that kind.
    std::optional<std::vector<double>> reals() const;
    std::optional<std::vector<int>> integers() const;
};

// A whole number beyond 32 bits, an infinity or not-a-number.
bool is_unstorable_number(std::string_view field);

} // namespace varquin
