/*
 * Reads numbers from text, compares and splits strings, and breaks long lines. The number readers
 * share take_number, which moves the caller's view past the number on success and leaves it alone
 * on failure; the parse functions run it on their own copy and then require that nothing is left.
 * Case is folded for A to Z alone, so the bytes of other UTF-8 characters pass unchanged.
 */
#include "base/text.h"

#include "base/convert.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace varquin {
namespace {

char lowercase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> take_number(std::string_view& text) {
    // For blank text the search gives npos; min turns that into the size, as substr throws for a
    // start beyond the end.
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars takes no leading plus. "+5" reads as 5, while "+-5" keeps its plus and fails.
    if (rest.starts_with('+') && !rest.starts_with("+-"))
        rest.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    text = rest.substr(end - rest.data());
    return value;
}

// Of a line longer than `width`, the part that goes on the first line of its own.
std::size_t first_line_length(std::string_view line, std::size_t width) {
    // Needs a width of at least 1 and a line longer than that. With width 10, "hello world" has
    // its last gap at position 5, so 6 bytes go first, the blank included.
    if (const std::size_t gap = line.find_last_of(" /", width - 1); gap != std::string_view::npos)
        return gap + 1;
    // A word longer than a line is cut, but not inside a UTF-8 character.
    std::size_t length = width;
    // Stops at 1, so that break_lines takes something off the line and its loop ends.
    while (length > 1 && (static_cast<unsigned char>(line[length]) & 0xc0) == 0x80)
        --length;
    return length;
}

} // namespace

std::string lowercase_string(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowercase);
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowercase, lowercase);
}

bool compare_names(std::string_view a, std::string_view b) {
    return lowercase_string(a.substr(0, 40)) < lowercase_string(b.substr(0, 40));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // After the last piece `end` is npos, and npos + 1 wraps to 0, so nothing is removed before
    // the loop stops.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
}

std::string break_lines(std::string_view text, std::size_t width) {
    width = std::max<std::size_t>(width, 1);
    std::string broken;
    for (std::string_view line : split(text, '\n')) {
        while (line.size() > width) {
            const std::size_t length = first_line_length(line, width);
            broken.append(line.substr(0, length)) += '\n';
            line.remove_prefix(length);
        }
        broken.append(line) += '\n';
    }
    // split gives at least one piece, even for an empty text, so there is a final newline to drop.
    broken.pop_back();
    return broken;
}

std::optional<std::int64_t> take_integer(std::string_view& text) {
    return take_number<std::int64_t>(text);
}

std::optional<double> take_real(std::string_view& text) {
    return take_number<double>(text);
}

std::optional<int> parse_int(std::string_view text) {
    const std::optional<int> value = take_number<int>(text);
    return text.empty() ? value : std::nullopt;
}

std::optional<double> parse_real(std::string_view text) {
    const std::optional<double> value = take_real(text);
    return text.empty() ? value : std::nullopt;
}

// 3.14159 with 3 digits becomes "3.14" and then 3.14. Where the text does not parse, as for
// infinity, the value itself comes back.
double round_to_digits(double value, int digits) {
    return parse_real(fmt::format("{:.{}g}", value, digits)).value_or(value);
}

} // namespace varquin
