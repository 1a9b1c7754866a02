/*
 * Turns formula text into a flat list of entries with priorities, in one pass from left to right.
 * One flag, whether an argument is expected, tells a sign from a subtraction and a misplaced
 * operand from a good one. Closing parentheses and bars leave no entry: they change the level that
 * lowers the priorities, which alone carry the grouping. Names and constants share one table,
 * whose index is the slot. Errors are collected with their positions, and scanning stops early at
 * the third or when a table overflows.
 */
#include "formula/formula_scanner.h"

#include "base/text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace varquin {
namespace {

using enum formula_op;
using enum formula_error_code;

constexpr std::size_t max_pending_entries = 248;
// The eight predefined names count too, which leaves 90 for a formula's own variables and
// constants.
constexpr std::size_t max_variables = 98;
constexpr std::size_t max_errors = 3;

// Each open parenthesis, and each earlier assignment of the statement, lowers a priority by one level.
constexpr int priority_level = 15;
constexpr int operand_priority = 1;
constexpr int prefix_priority = 2;
constexpr int assignment_priority = 5;
constexpr int end_priority = INT_MAX;

struct binary_operator {
    std::string_view symbol;
    formula_op op;
    int priority;
};

// A symbol comes before the shorter one that it starts with.
constexpr binary_operator binary_operators[] = {
    {"^", op_pwr, 2},  {"*", op_mul, 3},  {"/", op_div, 3},  {"+", op_add, 4}, {"-", op_sub, 4},
    {"<=", op_lte, 6}, {"<", op_lt, 6},   {">=", op_gte, 6}, {">", op_gt, 6},  {"==", op_eq, 6},
    {"!=", op_ne, 6},  {"&&", op_and, 7}, {"||", op_or, 7},
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_number_part(char c) {
    return is_digit(c) || c == '.';
}

bool is_name_part(char c) {
    return is_number_part(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Works on each part by itself: -3,4 becomes 3,4 and not 5.
complex_double op_abs(complex_double z) {
    return {std::abs(z.x), std::abs(z.y)};
}

complex_double op_real(complex_double z) {
    return {z.x, 0};
}

complex_double op_imag(complex_double z) {
    return {z.y, 0};
}

pending_entry call_of(complex_function routine) {
    return {.op = op_call, .routine = routine};
}

pending_entry call_of(fn_id id) {
    // sqr needs its own operation, even when selected as fn1 to fn4, because it also sets
    // "LastSqr", which a plain routine cannot reach.
    return id == fn_id::sqr ? pending_entry{op_sqr} : call_of(function_of(id).routine);
}

// 1 to 4 for "fn1" to "fn4", and otherwise 0.
int fn_number(std::string_view name) {
    return name.size() == 3 && name.starts_with("fn") && name[2] >= '1' && name[2] <= '4' ? name[2] - '0' : 0;
}

// The name is in lower case. Three of the selectable functions can be reached only as fn1 to fn4.
std::optional<pending_entry> lookup_formula_function(std::string_view name, const fn_slots& selected) {
    if (const int number = fn_number(name))
        return call_of(selected.at(number - 1));
    if (name == "srand")
        return pending_entry{op_srand};
    for (const auto& own : {selectable_function{"abs", op_abs}, {"real", op_real}, {"imag", op_imag}}) {
        if (name == own.name)
            return call_of(own.routine);
    }
    using enum fn_id;
    for (const fn_id id :
         {sin, sinh, cos, cosh, sqr, log, exp, conj, flip, tan, tanh, cotan, cotanh, cosxx}) {
        if (name == function_of(id).name)
            return call_of(id);
    }
    return std::nullopt;
}

class scanner {
public:
    scanner(std::string_view text, const fn_slots& selected)
        : text_(lowercase_string(text)), selected_(selected) {
        // Gives the predefined names their values, so that `names_` and `values` have the same
        // length and one index fits both.
        found_.values.resize(names_.size());
    }

    scanned_formula run() && {
        while (at_ < text_.size() && found_.errors.size() < max_errors) {
            token_start_ = at_;
            scan_token();
            if (const auto code = std::exchange(pending_error_, std::nullopt))
                report(*code);
            // An overflow returns at once, without a closing end mark; the list is whole only when
            // there are no errors.
            if (found_.pending.size() > max_pending_entries || names_.size() > max_variables) {
                report(table_overflow);
                return std::move(found_);
            }
        }
        end_text();
        return std::move(found_);
    }

private:
    // The null character past the end belongs to no name or number, so looking ahead needs no
    // length check and end_of_run stops there.
    char char_at(std::size_t position) const { return position < text_.size() ? text_[position] : '\0'; }

    template <class Predicate>
    std::size_t end_of_run(std::size_t position, Predicate belongs) const {
        while (belongs(char_at(position)))
            ++position;
        return position;
    }

    void report(formula_error_code code) {
        if (found_.errors.size() < max_errors)
            found_.errors.push_back({token_start_, code});
    }

    // What stands in the wrong place is reported after anything else that is wrong with it.
    void follow_operand() {
        if (expecting_argument_)
            pending_error_ = argument_expected;
    }

    void start_operand() {
        if (!expecting_argument_)
            pending_error_ = operator_expected;
    }

    // A level of 15 exceeds the highest operator priority, 7, so grouping outweighs the operators:
    // in (a+b)*c the sum has 4 - 15 = -11 and binds before the product with 3.
    int priority_here(int base) const { return base - priority_level * (open_parentheses_ + assignments_); }

    void append(pending_entry entry, int base_priority) {
        entry.priority = priority_here(base_priority);
        found_.pending.push_back(entry);
        expecting_argument_ = entry.op != op_load;
        statement_empty_ = false;
    }

    void scan_token() {
        const char c = text_[at_];
        if (is_name_part(c))
            return scan_operand();
        // Where an argument is expected a minus is a sign, as in a*-b; elsewhere the table reads
        // it as a subtraction.
        if (!(c == '-' && expecting_argument_) && scan_binary_operator())
            return;

        ++at_;
        switch (c) {
        case '\r': return;
        case '(': return open_parenthesis();
        case ')': return close_parenthesis();
        case '|': return scan_bar();
        case '-': return append({op_neg}, prefix_priority);
        case '=': return scan_assignment();
        case ',':
        case '\n': return end_statement();
        case ':': return end_initialisation();
        default:
            follow_operand();
            report(undefined_operator);
            expecting_argument_ |= c == '&' || c == '!';
        }
    }

    bool scan_binary_operator() {
        for (const auto& [symbol, op, priority] : binary_operators) {
            if (std::string_view(text_).substr(at_).starts_with(symbol)) {
                at_ += symbol.size();
                follow_operand();
                append({op}, priority);
                return true;
            }
        }
        return false;
    }

    void open_parenthesis() {
        start_operand();
        ++open_parentheses_;
    }

    void close_parenthesis() {
        if (open_parentheses_ == 0)
            pending_error_ = unmatched_parenthesis;
        else
            --open_parentheses_;
        if (expecting_argument_)
            report(argument_expected);
    }

    // An open bar counts as a parenthesis, so a bar closes the last one if none has been opened since.
    void scan_bar() {
        // In |z*(|y|+1)| the first bar saves level 0 and the second saves 2. The third finds 3 - 1
        // = 2 and closes the inner pair, and the last finds 1 - 1 = 0 and closes the outer.
        if (!bar_levels_.empty() && bar_levels_.back() == open_parentheses_ - 1) {
            follow_operand();
            --open_parentheses_;
            bar_levels_.pop_back();
        } else {
            start_operand();
            append({op_mod}, prefix_priority);
            bar_levels_.push_back(open_parentheses_++);
        }
    }

    // The operand just scanned must be a variable, and not belong to an operator before it.
    bool can_be_assigned_to() const {
        const std::vector<pending_entry>& pending = found_.pending;
        const char first = names_[pending.back().variable].front();
        // A constant's name starts with a digit, a dot or a minus. In a+b=c the + has 4, not above
        // the 5 of an assignment, so b belongs to it; in a<b=c the < has 6, and b may be assigned
        // to.
        return !is_number_part(first) && first != '-' &&
               (pending.size() == 1 ||
                pending[pending.size() - 2].priority > priority_here(assignment_priority));
    }

    void scan_assignment() {
        follow_operand();
        if (expecting_argument_)
            return;
        if (!can_be_assigned_to())
            report(undefined_operator);
        // With no argument expected the last entry is a load, so its variable is the target; the
        // store takes the load's place.
        const value_slot target = found_.pending.back().variable;
        found_.pending.pop_back();
        append({.op = op_store, .variable = target}, assignment_priority);
        // The level stays lowered after a closing parenthesis: in (z=a)<4 the assignment has 5 -
        // 15 = -10 and the comparison 6 - 15 = -9, so the assignment still comes first.
        ++assignments_;
    }

    // An end mark takes up two entries of the limit.
    void start_statement_after(formula_op end_mark) {
        found_.pending.insert(found_.pending.end(),
                              {{op_end_statement, end_priority}, {end_mark, end_priority}});
        open_parentheses_ = assignments_ = 0;
        expecting_argument_ = statement_empty_ = true;
    }

    void end_statement() {
        if (open_parentheses_ > 0)
            report(unclosed_parenthesis);
        // Empty statements, as from blank lines, pass without a mark. After a dangling operator no
        // new statement starts, so the next line is read as its argument.
        if (!expecting_argument_)
            start_statement_after(op_end_statement);
        else if (!statement_empty_)
            report(argument_expected);
    }

    void end_initialisation() {
        if (open_parentheses_ > 0)
            report(unclosed_parenthesis);
        // Here an empty statement is an error too: a colon straight after a comma or line end
        // gives `argument_expected`.
        follow_operand();
        start_statement_after(op_end_init);
    }

    void end_text() {
        token_start_ = text_.size();
        if (open_parentheses_ > 0)
            report(unclosed_parenthesis);
        const std::vector<pending_entry>& pending = found_.pending;
        const auto first_colon = std::ranges::find(pending, op_end_init, &pending_entry::op);
        // A colon's mark is the last entry when nothing follows it, hence the distance of 1;
        // without a colon the distance is 0.
        const bool nothing_to_iterate = pending.empty() || pending.end() - first_colon == 1;
        if (found_.errors.empty() && expecting_argument_ && (!statement_empty_ || nothing_to_iterate))
            report(argument_expected);
        start_statement_after(op_end_statement);
    }

    void scan_operand() {
        start_operand();
        at_ = end_of_run(at_, is_name_part);
        const std::string name = text_.substr(token_start_, at_ - token_start_);
        if (char_at(end_of_run(at_, [](char c) { return c == '\r'; })) == '(')
            return scan_function(name);
        const value_slot slot =
            is_number_part(name.front()) ? scan_constant() : find_formula_variable(name, {});
        found_.uses_rand |= slot == rand_slot;
        append({.op = op_load, .variable = slot}, operand_priority);
    }

    void scan_function(std::string_view name) {
        if (const std::optional<pending_entry> function = lookup_formula_function(name, selected_)) {
            // With priority 1 a function binds before ^, so sin(a)^2 is the square of the sine.
            append(*function, operand_priority);
        } else {
            report(undefined_function);
            // Goes on as if the function were known, so its argument brings no second error.
            expecting_argument_ = true;
            statement_empty_ = false;
        }
        found_.formula_max_fn = std::max(found_.formula_max_fn, fn_number(name));
    }

    std::size_t end_of_number(std::size_t start) const {
        const std::size_t end = end_of_run(start, is_number_part);
        const std::size_t exponent = end + (char_at(end + 1) == '-' || char_at(end + 1) == '+' ? 2 : 1);
        // The e counts only with a digit behind it: 1e-5 is one number, while in 2exp( the number
        // ends after the 2.
        return char_at(end) == 'e' && is_digit(char_at(exponent)) ? end_of_run(exponent, is_digit) : end;
    }

    double number_in(std::size_t start, std::size_t end) const {
        return std::strtod(text_.substr(start, end - start).c_str(), nullptr);
    }

    // A constant is -1.5 or 1,2. Outside parentheses, a number that the formula has used before takes no
    // imaginary part, and the comma ends the statement.
    value_slot scan_constant() {
        std::size_t start = token_start_;
        // The minus becomes part of the constant. In a*-2 the sign entry is dropped and the
        // constant is -2; in a-2 the last entry is a subtraction and stays.
        if (start > 0 && text_[start - 1] == '-' && found_.pending.back().op == op_neg) {
            found_.pending.pop_back();
            --start;
        }
        at_ = end_of_number(token_start_);
        complex_double value{number_in(start, at_), 0};

        // Compares spellings, so 1 and 1.0 are different, and 1,2 does not make 1 known.
        const bool is_known = std::ranges::count(names_, text_.substr(start, at_ - start)) != 0;
        const std::size_t comma = at_;
        const std::size_t digits = comma + (char_at(comma + 1) == '-' ? 2 : 1);
        // After x=1, an unparenthesised 1,3 is cut at the comma, but (1,3) is one constant.
        if (char_at(comma) == ',' && is_digit(char_at(digits)) && (open_parentheses_ > 0 || !is_known)) {
            at_ = end_of_run(end_of_number(digits), [](char c) { return is_number_part(c) || c == '-'; });
            value.y = number_in(comma + 1, at_);
        }
        return find_formula_variable(text_.substr(start, at_ - start), value);
    }

    value_slot find_formula_variable(const std::string& name, complex_double value) {
        const auto slot = static_cast<value_slot>(std::ranges::find(names_, name) - names_.begin());
        // The value counts only for a new name; one already present keeps its slot and starting
        // value.
        if (slot == names_.size()) {
            names_.push_back(name);
            found_.values.push_back(value);
        }
        return slot;
    }

    const std::string text_;
    const fn_slots selected_;
    scanned_formula found_;
    // The order must be that of `predefined_slot`, whose numbers formula_machine uses to fill
    // these slots.
    std::vector<std::string> names_ = {"pixel", "p1", "p2", "z", "lastsqr", "xy", "zt", "rand"}; // by slot

    std::size_t at_ = 0;
    std::size_t token_start_ = 0;
    bool expecting_argument_ = true;
    bool statement_empty_ = true;
    int open_parentheses_ = 0;
    int assignments_ = 0;
    std::vector<int> bar_levels_; // how many parentheses were open before each open bar
    std::optional<formula_error_code> pending_error_;
};

} // namespace

scanned_formula scan_formula(std::string_view text, const fn_slots& selected) {
    return scanner(text, selected).run();
}

} // namespace varquin
