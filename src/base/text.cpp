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
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (rest.starts_with('+') && !rest.starts_with("+-"))
        rest.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    text = rest.substr(end - rest.data());
    return value;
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
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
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

double round_to_digits(double value, int digits) {
    return parse_real(fmt::format("{:.{}g}", value, digits)).value_or(value);
}

} // namespace varquin
