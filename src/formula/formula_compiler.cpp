#include "formula/formula_compiler.h"

#include "base/convert.h"
#include "formula/formula_scanner.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace varquin {
namespace {

using enum formula_op;

std::string_view error_text(formula_error_code code) {
    using enum formula_error_code;
    switch (code) {
    case argument_expected: return "Should be an Argument";
    case operator_expected: return "Should be an Operator";
    case unmatched_parenthesis: return "')' needs a matching '('";
    case unclosed_parenthesis: return "Need more ')'";
    case undefined_operator: return "Undefined Operator";
    case undefined_function: return "Undefined Function";
    case table_overflow: break;
    }
    return "Table overflow";
}

// What is wrong, the text around the place on one line, and a caret under the place.
std::string describe(const formula_error& error, std::string_view text) {
    constexpr std::size_t lead_in = 24;
    constexpr std::size_t window_length = 66;
    const bool starts_late = error.position >= lead_in;
    const std::size_t start = starts_late ? error.position - lead_in : 0;

    std::string window(text.substr(start, window_length));
    std::ranges::replace(window, '\n', ',');
    std::ranges::replace(window, '\r', ' ');
    const std::string_view before = starts_late ? "  ..." : "  ";
    const std::string_view after = start + window_length < text.size() ? "..." : "";
    return fmt::format("Error({}):  {}\n{}{}{}\n{}^", code_of(error.code), error_text(error.code), before,
                       window, after, std::string(before.size() + error.position - start, ' '));
}

// Orders the pending entries by priority. It works the stack of operands at compile time: the stack holds
// slots, and each of its places has a slot of its own for an intermediate result.
class code_generator {
public:
    explicit code_generator(const scanned_formula& scanned)
        : next_(scanned.pending.begin()), end_(scanned.pending.end()),
          variable_count_(scanned.values.size()) {
        program_.values = scanned.values;
        program_.formula_max_fn = scanned.formula_max_fn;
        program_.uses_rand = scanned.uses_rand;
    }

    formula_program run() && {
        while (next_ != end_) {
            if (next_->op != op_end_statement && next_->op != op_end_init) {
                sort_by_precedence();
                program_.condition = operands_.back();
                continue;
            }
            if (next_->op == op_end_init && !std::exchange(initialisation_ended_, true))
                std::swap(program_.initialisation, program_.iteration);
            operands_.clear();
            ++next_;
        }
        return std::move(program_);
    }

private:
    // An operator takes the operand that follows it, along with every operator that binds more tightly.
    void sort_by_precedence() {
        const pending_entry& entry = *next_++;
        if (entry.op == op_load)
            return operands_.push_back(entry.variable);
        do
            sort_by_precedence();
        while (next_->priority < entry.priority);

        if (entry.op == op_store)
            store(entry.variable);
        else
            apply(entry);
    }

    value_slot slot_of_place(std::size_t place) {
        program_.values.resize(std::max(program_.values.size(), variable_count_ + place + 1));
        return static_cast<value_slot>(variable_count_ + place);
    }

    value_slot pop() {
        const value_slot top = operands_.back();
        operands_.pop_back();
        return top;
    }

    void copy(value_slot from, value_slot to) { program_.iteration.push_back({op_store, to, from, from}); }

    // The operands that are waiting must keep the value which the variable has before it changes.
    void set_aside(value_slot variable) {
        for (std::size_t place = 0; place < operands_.size(); ++place) {
            if (operands_[place] == variable) {
                operands_[place] = slot_of_place(place);
                copy(variable, operands_[place]);
            }
        }
    }

    void apply(const pending_entry& entry) {
        const value_slot right = pop();
        const value_slot left = is_binary(entry.op) ? pop() : right;
        if (entry.op == op_sqr || entry.op == op_srand)
            set_aside(entry.op == op_sqr ? last_sqr_slot : rand_slot);
        operands_.push_back(slot_of_place(operands_.size()));
        if (!extend_last_instruction(entry.op, left, right))
            program_.iteration.push_back({entry.op, operands_.back(), left, right, 0, entry.routine});
    }

    bool is_last_result(value_slot slot) const {
        return slot >= variable_count_ && program_.iteration.back().result == slot;
    }

    // Choosing what to do next costs more than the arithmetic, so some operators join the instruction that
    // has computed their left operand.
    bool extend_last_instruction(formula_op op, value_slot left, value_slot right) {
        constexpr formula_op pairs[][3] = {
            {op_mul, op_add, op_mul_add}, {op_mod, op_lt, op_mod_lt}, {op_mod, op_lte, op_mod_lte}};
        for (const auto& [first, second, both] : pairs) {
            if (op == second && is_last_result(left) && program_.iteration.back().op == first) {
                program_.iteration.back().op = both;
                program_.iteration.back().third = right;
                return true;
            }
        }
        return false;
    }

    // The instruction that has just computed the value can put it into the variable itself.
    void store(value_slot variable) {
        const value_slot value = pop();
        set_aside(variable);
        if (is_last_result(value))
            program_.iteration.back().result = variable;
        else
            copy(value, variable);
        operands_.push_back(variable);
    }

    std::vector<pending_entry>::const_iterator next_;
    std::vector<pending_entry>::const_iterator end_;
    std::size_t variable_count_;
    std::vector<value_slot> operands_;
    bool initialisation_ended_ = false;
    formula_program program_;
};

} // namespace

std::variant<formula_program, formula_failure> compile_formula(std::string_view text,
                                                               const fn_slots& selected) {
    const scanned_formula scanned = scan_formula(text, selected);
    if (scanned.errors.empty())
        return code_generator(scanned).run();

    formula_failure failure;
    for (const formula_error& error : scanned.errors)
        failure.message.append(failure.message.empty() ? "" : "\n").append(describe(error, text));
    return failure;
}

} // namespace varquin
