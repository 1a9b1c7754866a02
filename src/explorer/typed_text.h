// Numbers and words as a dialog shows them, and as the user types them.
#pragma once

#include "image/host.h"

#include <optional>
#include <string>

namespace varquin {

// One line of a dialog: what it is for, and what stands in its field.
struct edited_text {
    std::string label;
    std::string text;
};

// With enough digits to be read back exactly.
std::string real_text(double value);

template <class Number>
struct typed_number {
    // 0 when the text starts with no number; nothing for "nan", "inf" and what the type cannot hold.
    std::optional<Number> leading;
    bool is_valid; // that number is all there is
};

// For int, float and double. An int is truncated toward zero, and an empty text is a valid 0.
template <class Number>
typed_number<Number> scan_typed_number(const std::string& text);

constexpr std::string_view a_real_number = "floating point number";

// The caution about a text that is not `what` it should be.
std::string cannot_resolve(std::string_view what, std::string_view text);

enum class after_junk { keep_value, take_leading_number };

// False, after a caution, for a text that is not valid.
template <class Number>
bool read_typed_number(host& user, const std::string& text, Number& value,
                       after_junk policy = after_junk::keep_value, std::string_view what = a_real_number) {
    const typed_number<Number> number = scan_typed_number<Number>(text);
    if (!number.is_valid)
        user.show_message(message_kind::caution, cannot_resolve(what, text));
    if (number.is_valid || policy == after_junk::take_leading_number)
        value = number.leading.value_or(value);
    return number.is_valid;
}

// Whether the word stands anywhere in the text: as it is given, capitalised, or all in capitals.
bool mentions(std::string_view text, std::string_view word);

template <class Value>
struct word_meaning {
    std::string_view word;
    Value value;
};

// The meaning of the first of the words that the text mentions.
template <class Value>
std::optional<Value> meaning_of(std::string_view text, std::initializer_list<word_meaning<Value>> words) {
    for (const auto& [word, value] : words) {
        if (mentions(text, word))
            return value;
    }
    return std::nullopt;
}

} // namespace varquin
