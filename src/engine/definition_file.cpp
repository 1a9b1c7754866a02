/*
 * Fetches the text of one named entry from a definition file, which is read whole and then
 * searched. When the file cannot be read or lacks the entry, the user is told here and the caller
 * gets nothing.
 */
#include "engine/definition_file.h"

#include "base/entry_scanner.h"
#include "base/file_names.h"
#include "base/files.h"

#include <fmt/core.h>

namespace varquin {

std::optional<std::string> open_definition_entry(const std::string& file_name, std::string_view entry_name,
                                                 const std::string& fractdir, host& user) {
    const std::string path = resolve_file_path(file_name, fractdir);
    const std::optional<std::string> text = read_file(path);
    if (!text) {
        user.show_message(message_kind::caution, fmt::format("Can't open {}", path));
        return std::nullopt;
    }
    const std::optional<std::string_view> entry = find_entry(*text, entry_name);
    if (!entry) {
        user.show_message(message_kind::notice, fmt::format("'{}' definition not found", entry_name));
        return std::nullopt;
    }
    // The entry is a view into the local text, so it is copied before that text is destroyed.
    return std::string(*entry);
}

} // namespace varquin
