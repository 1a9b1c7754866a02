/*
 * Converts between numbers and the text in dialog fields, words the caution for unreadable input,
 * and looks for a word in a few fixed spellings.
 */
#include "explorer/typed_text.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace varquin {

std::string real_text(double value) {
    return fmt::format("{:+.17g}", value);
}

template <class Number>
typed_number<Number> scan_typed_number(const std::string& text) {
    using limits = std::numeric_limits<Number>;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The test is negated because NaN fails every comparison and so is refused here too, before
    // the cast. Truncating first lets an int take 2147483647.9, which becomes 2147483647.
    if (const double whole = std::trunc(value); !(whole >= limits::lowest() && whole <= limits::max()))
        return {std::nullopt, false};
    return {static_cast<Number>(value), *end == '\0'};
}

template typed_number<int> scan_typed_number(const std::string&);
template typed_number<float> scan_typed_number(const std::string&);
template typed_number<double> scan_typed_number(const std::string&);

std::string cannot_resolve(std::string_view what, std::string_view text) {
    return fmt::format("Cannot resolve {} \"{}\".", what, text);
}

bool mentions(std::string_view text, std::string_view word) {
    // The count is of leading letters to raise: for "sin", 0, 1 and 3 give "sin", "Sin" and "SIN",
    // so "sIn" is not found.
    for (const std::size_t capitals : {std::size_t{0}, std::size_t{1}, word.size()}) {
        std::string spelling(word);
        for (std::size_t i = 0; i < capitals; ++i) {
            if (spelling[i] >= 'a' && spelling[i] <= 'z')
                spelling[i] += 'A' - 'a';
        }
        if (text.find(spelling) != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace varquin
