/*
 * Writes the name and comments first, then takes the options off the front line by line, in a form
 * that token_reader can put together again.
 */
#include "params/entry_layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace varquin {
namespace {

// How much of the options goes on the next line.
std::size_t line_length(std::string_view options) {
    constexpr std::size_t usual_length = 68;
    constexpr std::size_t max_length = 72;
    if (options.size() <= usual_length)
        return options.size();
    const std::size_t last_blank = options.rfind(' ', usual_length);
    // Without a blank in reach, an option of 70 characters goes out whole and one of 100 is cut at
    // 72.
    return last_blank != std::string_view::npos ? last_blank
                                                : std::min({options.find(' '), options.size(), max_length});
}

} // namespace

std::string lay_out_entry(std::string_view name, const entry_comments& comments, std::string_view options) {
    // The padding to 19 puts this ";" in the same column as those of the comments below, unless
    // the name is longer.
    std::string text = fmt::format("{:<19}{{{}{}\n", name, comments[0].empty() ? "" : " ; ", comments[0]);
    for (const std::string& comment : std::span(comments).subspan(1)) {
        if (!comment.empty())
            text += fmt::format("{:21}; {}\n", "", comment);
    }
    while (!options.empty()) {
        const std::string_view line = options.substr(0, line_length(options));
        options.remove_prefix(line.size());
        const bool is_cut = !options.empty() && options.front() != ' ';
        text += fmt::format("  {}{}\n", line, is_cut ? "\\" : "");
        // The line break now separates the two options.
        if (options.starts_with(' '))
            options.remove_prefix(1);
    }
    return text + "  }\n";
}

} // namespace varquin
