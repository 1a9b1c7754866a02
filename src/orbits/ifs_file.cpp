/*
 * Finds an entry of an IFS file and turns its text into rows of coefficients. load_ifs fetches the
 * text and hands it to parse_ifs, which decides from the first line how long a row is, reads
 * numbers until something else turns up, and then checks what it has. ifs_is_3d applies the same
 * first-line test without parsing the numbers.
 */
#include "orbits/ifs_file.h"

#include "base/entry_scanner.h"
#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/definition_file.h"

#include <fmt/core.h>

namespace varquin {
namespace {

constexpr std::size_t max_maps = 63;

std::string_view first_line(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

bool is_marked_3d(std::string_view entry) {
    return lowercase_string(first_line(entry)).find("(3d)") != std::string::npos;
}

std::optional<ifs_definition> parse_ifs(std::string_view entry, host& user) {
    ifs_definition system{is_marked_3d(entry), {}};
    std::vector<float>& numbers = system.ifs_coefficients;
    // One whole row beyond the limit, which is 448 numbers in the plane and 832 in space. Reading
    // stops there, so a longer entry is recognised without being read to its end.
    const std::size_t too_many = (max_maps + 1) * system.row_size();

    // The numbers start on the line after the name, unless the entry is closed as soon as it is opened.
    std::string_view rest = entry.substr(entry.find('{') + 1);
    // Anything else on the line of the brace is dropped unread, so a number there is not taken for
    // a coefficient.
    if (!rest.starts_with('}'))
        rest.remove_prefix(first_line(rest).size());
    for (std::optional<double> number; numbers.size() < too_many && (number = take_real(rest));)
        numbers.push_back(static_cast<float>(*number));
    // The numbers must run right up to the closing brace. A stray word among them ends the reading
    // early and makes the entry invalid.
    const std::size_t next = rest.find_first_not_of(" \t\n\v\f\r");
    const bool closed = next < rest.size() && rest[next] == '}';

    bool usable = true;
    const auto refuse = [&](std::string_view reason) {
        user.show_message(message_kind::caution, reason);
        usable = false;
    };
    // This test stands apart from the next, so an entry that is too long and not closed at that
    // point gets both messages.
    if (numbers.size() == too_many)
        refuse("IFS definition has too many lines");
    if (!closed || numbers.size() % system.row_size() != 0)
        refuse("invalid IFS definition");
    else if (numbers.empty())
        refuse("Empty IFS definition");
    return usable ? std::optional(system) : std::nullopt;
}

} // namespace

std::optional<ifs_definition> load_ifs(const user_settings& settings, host& user) {
    const definition_choice& ifs = settings.ifs;
    if (ifs.file.empty()) {
        const std::string question =
            fmt::format("No IFS file specified in the saved image.\n"
                        "Select the ifs definition file containing the \"{}\" definition,\n"
                        "then re-load this saved image.",
                        ifs.name);
        // The dialog only lets the user choose a file. Nothing is loaded by this call either way.
        if (user.ask(question, answer::ok) == answer::ok)
            user.open_dialog(dialog_request::ifs_file);
        return std::nullopt;
    }
    const auto entry = open_definition_entry(ifs.file, ifs.name, settings.program.fractdir, user);
    return entry ? parse_ifs(*entry, user) : std::nullopt;
}

bool ifs_is_3d(const user_settings& settings) {
    const auto text = read_file(resolve_file_path(settings.ifs.file, settings.program.fractdir));
    // A file that cannot be read, or an entry that is not in it, counts as not marked.
    return text && is_marked_3d(find_entry(*text, settings.ifs.name).value_or(""));
}

} // namespace varquin
