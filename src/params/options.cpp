/*
 * Splits an option into name and value, looks the name up in the keyword table and lets the entry
 * found apply the value to the target. An unknown name, a keyword barred from parameter entries
 * and a refused value all end in the same error message.
 */
#include "params/options.h"

#include "params/keywords.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {

std::optional<unsigned> process_option(option_target& target, std::string_view text, option_mode mode) {
    // The search starts at 1, so a leading "=" belongs to the name.
    const std::size_t equals = text.find('=', 1);
    std::string_view name = text.substr(0, equals);
    if (name.size() > 1 && name.ends_with(':'))
        name.remove_suffix(1);

    const auto found = std::ranges::find(keywords(), name, &keyword::name);
    // A parameter entry describes an image, and has no business with how the program runs.
    const bool in_entry =
        mode == option_mode::chosen_entry && target.settings.program.debug != debug_mode::keep_start_up;
    if (found != keywords().end() && !(found->start_up_only && in_entry)) {
        // An option without "=" is applied with an empty value.
        option given{target, option_value(equals == std::string_view::npos ? "" : text.substr(equals + 1)),
                     mode, found->effects};
        if (found->apply(given))
            return given.effects;
        // The keyword has already told the user why, so a second message is avoided.
        if (given.failure_reported)
            return std::nullopt;
    }
    argument_error(target, text);
    return std::nullopt;
}

void argument_error(const option_target& target, std::string_view text) {
    const std::string message =
        fmt::format("Oops. I couldn't understand the argument:\n  {}", text.substr(0, 70));
    if (target.first_init)
        fmt::print(stderr,
                   "{}\n\n(see the Startup Help screens or documentation for a complete\n"
                   " argument list with descriptions)\n",
                   message);
    target.user.show_message(message_kind::caution, message);
}

} // namespace varquin
