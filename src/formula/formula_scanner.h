// The first half of the formula compiler: checks the text, and turns it into a list of operands and operators
// with priorities.
#pragma once

#include "formula/formula_program.h"

#include <string_view>

namespace varquin {

enum class formula_error_code {
    argument_expected = 0,
    operator_expected = 1,
    unmatched_parenthesis = 2,
    unclosed_parenthesis = 3,
    undefined_operator = 4,
    undefined_function = 5,
    table_overflow = 7
};

struct formula_error {
    std::size_t position;
    formula_error_code code;
};

struct pending_entry {
    formula_op op;
    int priority = 0;                   // a lower one binds more tightly
    value_slot variable = 0;            // of `op_load` and `op_store`
    complex_function routine = nullptr; // of `op_call`
};

struct scanned_formula {
    // Without errors this is a sequence of whole statements, each followed by an end mark. An assignment is
    // one entry, which stands before its value as a function does.
    std::vector<pending_entry> pending;
    std::vector<complex_double> values; // of the variables and constants, by slot
    std::vector<formula_error> errors;  // the first three
    int formula_max_fn = 0;
    bool uses_rand = false;
};

// fn1 to fn4 stand for the selected functions.
scanned_formula scan_formula(std::string_view text, const fn_slots& selected);

} // namespace varquin
