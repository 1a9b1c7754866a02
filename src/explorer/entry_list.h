// The entries of a parameter, formula, IFS or L-system file, as the user chooses from them.
#pragma once

#include "base/entry_scanner.h"
#include "image/host.h"

namespace varquin {

// It keeps the file's text, so a choice is what the list showed, whatever has become of the file.
class entry_list {
public:
    // Only the first 200 entries are listed, and the user is told when there may be more.
    entry_list(std::string text, host& user);

    std::vector<std::string> sorted_names() const;

    // The file's text from that entry's name on. Of namesakes, the first is the one that a name in any case
    // loads; the exact name picks the last.
    std::optional<std::string_view> first_in_any_case(std::string_view name) const;
    std::optional<std::string_view> last_named(std::string_view name) const;

private:
    std::string text_;
    std::vector<definition_entry> entries_;
};

// Nothing, after a message, when the file cannot be read or has no entries.
std::optional<entry_list> list_entries_to_load(const std::string& path, host& user);

// The file need not exist yet, and is not created. Nothing, after a message, when it could not be written.
std::optional<entry_list> list_entries_to_extend(const std::string& path, host& user);

std::string cannot_open_message(std::string_view path);

} // namespace varquin
