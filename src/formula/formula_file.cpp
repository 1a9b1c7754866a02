/*
 * Finds a named entry in the text of a formula file and extracts its symmetry and its body. The
 * text is a view that the helpers consume from the front, so each step resumes where the last one
 * stopped: after the name, then past the symmetry words, then inside the braces. Comments run from
 * a semicolon to the end of the line and are skipped throughout, so braces in them do not count.
 * Failures come back as messages to show.
 */
#include "formula/formula_file.h"

#include "base/entry_scanner.h"
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {
namespace {

constexpr std::size_t max_formula_length = 8190;

using enum symmetry_code;
constexpr symmetry_keyword symmetry_keywords[] = {
    {"NOSYM", none},     {"XAXIS_NOPARM", x_axis_no_params},
    {"XAXIS", x_axis},   {"YAXIS_NOPARM", y_axis_no_params},
    {"YAXIS", y_axis},   {"XYAXIS_NOPARM", xy_axes_no_params},
    {"XYAXIS", xy_axes}, {"ORIGIN_NOPARM", origin_no_params},
    {"ORIGIN", origin},  {"PI_SYM_NOPARM", pi_no_params},
    {"PI_SYM", pi},      {"NOPLOT", no_plot},
};

// Removes and returns the text before the first of those characters.
std::string_view take_until(std::string_view& text, std::string_view stops) {
    // With no stop character left, find_first_of gives npos and the whole rest is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// Moves on to the first character outside a comment that is wanted. False at the end of the text.
template <class Predicate>
bool skip_to(std::string_view& text, Predicate is_wanted) {
    while (!text.empty()) {
        // The newline itself stays in the text, so a comment in a body still leaves the line break
        // that follows it.
        if (text.front() == ';')
            take_until(text, "\n");
        else if (is_wanted(text.front()))
            return true;
        else
            text.remove_prefix(1);
    }
    return false;
}

bool opens_entry(char c) {
    return c == '(' || c == '{';
}

// Leaves the text right after the name.
bool skip_to_entry(std::string_view& text, std::string_view name) {
    while (skip_to(text, [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; })) {
        // Passes over the symmetry and body of an entry that did not match, so that words inside
        // it are not taken for names.
        if (opens_entry(text.front())) {
            if (skip_to(text, [](char c) { return c == '}'; }))
                text.remove_prefix(1);
        } else if (equal_ignoring_case(take_until(text, " \t\r\n({").substr(0, max_entry_name_length),
                                       name)) {
            return true;
        }
    }
    return false;
}

} // namespace

const symmetry_keyword* find_symmetry_keyword(std::string_view word) {
    // Whole words are compared, so the order of the table does not matter. The result points into
    // the static table and stays valid.
    const auto* found = std::ranges::find_if(symmetry_keywords, [&](const symmetry_keyword& keyword) {
        return equal_ignoring_case(keyword.name, word);
    });
    return found == std::end(symmetry_keywords) ? nullptr : found;
}

std::variant<formula_source, formula_failure> find_formula(std::string_view text, std::string_view name) {
    if (!skip_to_entry(text, name))
        return formula_failure{fmt::format("Formula \"{}\" not found", name)};

    formula_source source;
    // Ends at the opening brace or the end of the text. Each pass resumes at the closing
    // parenthesis, and with several symmetries the last one holds.
    while (skip_to(text, opens_entry) && text.front() == '(') {
        const std::string_view word = take_until(text, ")").substr(1);
        const symmetry_keyword* keyword = find_symmetry_keyword(word);
        if (!keyword)
            return formula_failure{fmt::format("Undefined symmetry:\n  {}", word.substr(0, 76))};
        source.symmetry = keyword->code;
    }

    // Drops the opening brace; if the text has run out, the loop is skipped and the missing brace
    // is reported. Spaces and tabs are left out of the body, but line breaks are kept.
    for (text = text.substr(text.empty() ? 0 : 1);
         skip_to(text, [](char c) { return c != ' ' && c != '\t'; }); text.remove_prefix(1)) {
        if (text.front() == '}')
            return source;
        source.formula_text += text.front();
        // Checked after the append, so 8190 characters still pass. Skipped blanks and comments do
        // not count, and a body without its brace stops here instead of swallowing a long file.
        if (source.formula_text.size() > max_formula_length)
            return formula_failure{"Definition too large, missing a '}'?"};
    }
    return formula_failure{"Unexpected EOF:  missing a '}'"};
}

} // namespace varquin
