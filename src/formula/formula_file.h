// Finds a formula in a formula file, whose entries are `name(SYMMETRY) { body }`.
#pragma once

#include "settings/fractal_settings.h"

#include <string>
#include <string_view>
#include <variant>

namespace varquin {

struct symmetry_keyword {
    std::string_view name;
    symmetry_code code;
};

// In any case. Null for a word that is none.
const symmetry_keyword* find_symmetry_keyword(std::string_view word);

struct formula_source {
    std::string formula_text; // the body without blanks, tabs and comments
    symmetry_code symmetry = symmetry_code::none;
};

// What the user is told about a formula that cannot be used.
struct formula_failure {
    std::string message;
};

// The first entry of that name, in any case.
std::variant<formula_source, formula_failure> find_formula(std::string_view file_text, std::string_view name);

} // namespace varquin
