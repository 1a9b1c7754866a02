// Compiles the text of a formula.
#pragma once

#include "formula/formula_file.h"
#include "formula/formula_program.h"

namespace varquin {

// The program calls the functions that are selected now. A failure's message points at the first three
// errors.
std::variant<formula_program, formula_failure> compile_formula(std::string_view text,
                                                               const fn_slots& selected);

} // namespace varquin
