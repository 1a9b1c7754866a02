/*
 * Cuts an option's value at each "/" and tries every field as a real and as an integer at once, so
 * the accessors only collect results. The constructor also condenses the fields into a first
 * character, a yes/no answer and a first integer. `text` and the field texts are views into the
 * caller's string, which must outlive the object.
 */
#include "params/option_value.h"

#include "base/text.h"

namespace varquin {
namespace {

// An empty field list gives an empty vector, not nothing, so success does not promise a first
// element.
template <class Number>
std::optional<std::vector<Number>> all_of(const std::vector<option_field>& fields,
                                          std::optional<Number> option_field::*kind) {
    std::vector<Number> numbers;
    for (const option_field& field : fields) {
        if (!(field.*kind))
            return std::nullopt;
        numbers.push_back(*(field.*kind));
    }
    return numbers;
}

} // namespace

option_value::option_value(std::string_view value) : text(value) {
    std::vector<std::string_view> pieces = split(value, '/');
    // Only one trailing empty piece is dropped: "3/" gives one field, but "3//" gives two, the
    // second counting as 0.
    if (pieces.back().empty())
        pieces.pop_back();

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        // "=" stands for 0, and so does an empty field before another one, or at the end after a number.
        const bool counts_if_empty = i + 1 < pieces.size()
                                         ? pieces[i + 1].empty()
                                         : i > 0 && fields.back().real && !pieces[i - 1].empty();
        if (piece == "=" || (piece.empty() && counts_if_empty))
            fields.push_back({piece, 0.0, 0});
        else
            fields.push_back({piece, parse_real(piece), parse_int(piece)});

        first_char = piece.empty() ? '/' : piece.front();
        if (first_char == 'y' || first_char == 'n')
            yes_no = first_char == 'y';
    }

    // "1.5" gives `not_an_integer`, while "99999999999" leaves `first_int` unset.
    if (fields.empty())
        first_int = 0;
    else if (!is_unstorable_number(fields[0].text))
        first_int = fields[0].integer.value_or(not_an_integer);
}

std::optional<std::vector<double>> option_value::reals() const {
    return all_of(fields, &option_field::real);
}

std::optional<std::vector<int>> option_value::integers() const {
    return all_of(fields, &option_field::integer);
}

bool is_unstorable_number(std::string_view field) {
    const std::string_view magnitude = field.substr(field.starts_with('-') || field.starts_with('+') ? 1 : 0);
    // "1.5" fails this digit test and so is not unstorable.
    if (!magnitude.empty() && magnitude.find_first_not_of("0123456789") == std::string_view::npos)
        return !parse_int(field);
    return equal_ignoring_case(magnitude, "nan") || equal_ignoring_case(magnitude, "inf") ||
           equal_ignoring_case(magnitude, "infinity");
}

} // namespace varquin
