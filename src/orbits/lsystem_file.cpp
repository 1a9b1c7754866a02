/*
 * Turns one entry of an L-system file into an angle count, an axiom and rules, or tells the user
 * why it cannot. The loader fetches the entry and hands the text after the brace to a reader,
 * whose constructor does the whole parse, line by line. Complaints gather in the reader without
 * stopping it, so one message can show several. Only an empty error list lets the definition out.
 */
#include "orbits/lsystem_file.h"

#include "base/convert.h"
#include "base/text.h"
#include "engine/definition_file.h"

#include <fmt/format.h>

namespace varquin {
namespace {

constexpr std::size_t max_rules = 25;
constexpr std::size_t max_messages = 6;

// Removes the next word, and the one separator that ends it, from the line.
std::string_view take_word(std::string_view& line, std::string_view separators = " \t\r") {
    // A line of separators alone gives an empty word and ends up empty. Only one separator goes
    // after a word, so "f==x" split at "=" gives "f" and leaves "=x" for the argument.
    line.remove_prefix(std::min(line.find_first_not_of(separators), line.size()));
    const std::string_view word = line.substr(0, line.find_first_of(separators));
    line.remove_prefix(std::min(word.size() + 1, line.size()));
    return word;
}

class entry_reader {
public:
    lsystem_definition definition;
    std::vector<std::string> errors;

    // `body` is the text after the entry's "{".
    explicit entry_reader(std::string_view body) {
        for (const std::string_view line : split(body, '\n')) {
            ++line_number_;
            // Without a ";" find gives npos and the whole line stays. The lower-case copy lives
            // only until read_line returns, so whatever is kept must be copied out of it.
            if (!read_line(lowercase_string(line.substr(0, line.find(';')))))
                break;
        }
        if (definition.axiom.empty())
            complain("Error:  no axiom");
        if (definition.angle_count < 3 || definition.angle_count > 50)
            complain("Error:  illegal or missing angle");
    }

private:
    // False at the end of the entry.
    bool read_line(std::string_view line) {
        const std::string_view keyword = take_word(line, " =\t\r");
        // A blank line returns true and reading goes on; "}" returns false and ends it.
        if (keyword.empty() || keyword == "}")
            return keyword.empty();

        std::string_view argument = take_word(line);
        if (keyword == "axiom") {
            if (!argument.empty())
                definition.axiom = argument;
        } else if (keyword == "angle") {
            // A missing or unreadable number becomes 0, which the range check after the last line
            // reports.
            definition.angle_count = narrow(take_integer(argument).value_or(0));
        } else if (keyword.size() > 1) {
            complain_about("Syntax error", keyword);
            return true;
        } else if (definition.rules.size() < max_rules) {
            // "f=f+f" is stored as "ff+f"; an empty argument leaves the symbol alone, with nothing
            // to replace it.
            definition.rules.push_back(std::string(keyword).append(argument));
        } else {
            complain("Error:  too many rules");
        }

        if (const std::string_view extra = take_word(line); !extra.empty())
            complain_about("Extra text after command", extra);
        return true;
    }

    // The word is cut to what a message box has room for.
    void complain_about(std::string_view fault, std::string_view word) {
        complain(fmt::format("{} line {}: {}", fault, line_number_, word.substr(0, 159)));
    }

    void complain(std::string message) {
        // Messages past the sixth are dropped, but the list is not empty by then, so the entry is
        // still refused.
        if (errors.size() < max_messages)
            errors.push_back(std::move(message));
    }

    int line_number_ = 0;
};

void ask_for_file(std::string_view entry_name, host& user) {
    const std::string question =
        fmt::format("No L-System file specified in the saved image.\nSelect the L-System definition file "
                    "containing the \"{}\" definition,\nthen re-load this saved image.",
                    entry_name);
    if (user.ask(question, answer::ok) == answer::ok)
        user.open_dialog(dialog_request::lsystem_file);
}

} // namespace

std::optional<lsystem_definition> load_lsystem(const user_settings& settings, host& user) {
    const definition_choice& choice = settings.lsystem;
    if (choice.file.empty()) {
        ask_for_file(choice.name, user);
        return std::nullopt;
    }
    const std::optional<std::string> entry =
        open_definition_entry(choice.file, choice.name, settings.program.fractdir, user);
    if (!entry)
        return std::nullopt;

    // Without a "{" find gives npos, and adding 1 wraps to 0, so the whole text is read.
    entry_reader reader(std::string_view(*entry).substr(entry->find('{') + 1));
    if (reader.errors.empty())
        return std::move(reader.definition);
    user.show_message(message_kind::caution, fmt::format("{}", fmt::join(reader.errors, "\n")));
    return std::nullopt;
}

} // namespace varquin
