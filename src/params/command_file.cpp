/*
 * Reduces a text to the lines that count, cuts those into tokens and hands them one by one to
 * process_option. An option takes effect before the next is read, so a refused or broken one ends
 * the run but leaves the earlier ones in force. The effects gathered up to that point are
 * returned, joined with a bitwise or.
 */
#include "params/command_file.h"

#include "base/text.h"

#include <algorithm>
#include <deque>
#include <string>

namespace varquin {
namespace {

constexpr std::size_t max_token_length = 999;

bool is_separator(char c) {
    // The signed cast makes bytes from 128 up negative, so they separate options just as blanks
    // and control characters do.
    return static_cast<signed char>(c) <= ' ';
}

// An initialisation file is shared with other programs, whose sections do not count.
std::deque<std::string> lines_that_count(std::string_view text, option_mode mode) {
    constexpr char end_of_text = 26;
    // With the final newline gone, a "\" that ends the last line has no line after it and counts
    // as continued past the end.
    if (text.ends_with('\n'))
        text.remove_suffix(1);

    std::deque<std::string> lines;
    // Lines ahead of the first "[" heading count as ours.
    bool ours = true;
    for (const std::string_view raw : split(text, '\n')) {
        std::string line(raw.substr(0, raw.find(end_of_text)));
        std::erase(line, '\r');
        if (mode == option_mode::initialisation_file && line.starts_with('['))
            ours = line.starts_with("[quilvern]");
        else if (ours)
            lines.push_back(line);
        if (raw.find(end_of_text) != std::string_view::npos)
            break;
    }
    return lines;
}

// Cuts lines into options. ";" starts a comment, and a "\" at the end of a line continues an option.
class token_reader {
public:
    explicit token_reader(std::deque<std::string> lines) : lines_(std::move(lines)) {}

    struct token {
        std::string text;
        bool whole; // false for one that is too long, or is continued past the end
    };

    std::optional<token> next_command_token() {
        std::string text;
        while (true) {
            if (at_ == line_.size() || line_[at_] == ';' || is_separator(line_[at_])) {
                // The position stays on the separator or ";", and the next call deals with it.
                if (!text.empty())
                    return token{text, true};
                if (at_ < line_.size() && line_[at_] != ';')
                    ++at_;
                else if (!next_command_line())
                    return std::nullopt;
            } else if (line_[at_] == '\\' && at_ + 1 == line_.size()) {
                if (!next_command_line())
                    return token{text, false};
                // Leading blanks of the continuing line are skipped: "type=man\" followed by "
                // del" gives "type=mandel".
                at_ = std::ranges::find_if_not(line_, is_separator) - line_.begin();
            } else {
                text += line_[at_++];
                // A token of 999 characters passes; the 1000th makes it a broken one.
                if (text.size() > max_token_length)
                    return token{text, false};
            }
        }
    }

private:
    bool next_command_line() {
        if (lines_.empty())
            return false;
        line_ = std::move(lines_.front());
        lines_.pop_front();
        at_ = 0;
        return true;
    }

    std::deque<std::string> lines_;
    std::string line_;
    std::size_t at_ = 0;
};

} // namespace

unsigned run_command_file(option_target& target, std::string_view text, option_mode mode) {
    user_settings& settings = target.settings;
    for (definition_choice* choice : {&settings.formula, &settings.ifs, &settings.lsystem})
        choice->file_given = choice->name_given = false;

    const bool is_entry = mode == option_mode::chosen_entry || mode == option_mode::named_entry;
    if (is_entry) {
        const std::size_t brace = text.find('{');
        // Without a "{" the entry is empty and no option runs.
        text = brace == std::string_view::npos ? "" : text.substr(brace + 1);
    }

    unsigned effects = no_change;
    token_reader reader(lines_that_count(text, mode));
    while (const auto token = reader.next_command_token()) {
        // process_option never sees a broken token, so the error is raised here.
        if (!token->whole)
            argument_error(target, token->text);
        if (!token->whole || (is_entry && token->text == "}"))
            break;
        const std::optional<unsigned> effect = process_option(target, token->text, mode);
        if (!effect)
            break;
        effects |= *effect;
    }
    return effects;
}

unsigned load_par_entry_commands(option_target& target, std::string_view entry) {
    // With these flags cleared, a "type" in the entry brings its own default parameters and
    // corners instead of keeping those of the previous image.
    target.settings.given.params_given = false;
    target.settings.given.corners_given = false;
    return run_command_file(target, entry, option_mode::chosen_entry);
}

} // namespace varquin
