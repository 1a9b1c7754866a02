// A compiled formula. Every value has a numbered slot: first the variables and constants, then the
// intermediate results. An instruction names the slots that it works on, so nothing is pushed or popped while
// it runs.
#pragma once

#include "base/functions.h"

#include <cstdint>
#include <vector>

namespace varquin {

using value_slot = std::uint16_t;

// The variables that every formula has.
enum predefined_slot : value_slot {
    pixel_slot,
    p1_slot,
    p2_slot,
    z_slot,
    last_sqr_slot,
    xy_slot,
    zt_slot,
    rand_slot
};

enum class formula_op : std::uint8_t {
    // Of two values.
    op_add,
    op_sub,
    op_mul,
    op_div,
    op_pwr,
    op_lt,
    op_lte,
    op_gt,
    op_gte,
    op_eq,
    op_ne,
    op_and,
    op_or,

    // Of one.
    op_store,
    op_neg,
    op_mod,
    op_sqr,   // also sets "LastSqr"
    op_srand, // also sets "rand"
    op_call,

    // Two of the above in one, for the commonest steps and tests.
    op_mul_add, // left * right + third
    op_mod_lt,  // |left| < third
    op_mod_lte,

    // These three leave no instruction behind.
    op_load,
    op_end_statement,
    op_end_init
};

constexpr bool is_binary(formula_op op) {
    return op <= formula_op::op_or;
}

struct formula_instruction {
    formula_op op;
    value_slot result;
    value_slot left;
    value_slot right;
    value_slot third = 0;
    complex_function routine = nullptr; // of `op_call`
};

struct formula_program {
    std::vector<complex_double> values; // what the slots start with
    std::vector<formula_instruction> initialisation;
    std::vector<formula_instruction> iteration;
    value_slot condition = 0; // holds the value of the last statement
    int formula_max_fn = 0;
    bool uses_rand = false;
};

} // namespace varquin
