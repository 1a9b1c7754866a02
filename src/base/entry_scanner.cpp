/*
 * One forward pass cuts a definition text into entries, and the other functions filter or search
 * its result. Lines that start with ";" or have no "{" are skipped, and a body is stepped over
 * unread.
 */
#include "base/entry_scanner.h"

#include "base/text.h"

#include <algorithm>

namespace varquin {

std::vector<definition_entry> scan_entries(std::string_view text) {
    std::vector<definition_entry> entries;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t\r\n", at)) < text.size()) {
        const std::size_t start = at;
        at = text.find_first_of(text[start] == ';' ? "\n" : "{\r\n", start);
        if (at < text.size() && text[at] == '{') {
            // The "{" already found bounds this search, so `abc(x) {` gives the name `abc`.
            const std::size_t length = text.find_first_of(" \t({", start) - start;
            entries.push_back(
                {std::string(text.substr(start, std::min(length, max_entry_name_length))), start});
            // Without a "}" the minimum is the text's size; `npos + 1` would wrap to 0 and start
            // the scan again without end.
            at = std::min(text.find('}', at), text.size()) + 1;
        }
    }
    return entries;
}

std::vector<definition_entry> scan_entry_names(std::string_view text) {
    text = text.substr(0, text.find('\x1a'));
    std::vector<definition_entry> entries = scan_entries(text);
    // Only the last entry can be open, since an open one takes the rest of the text.
    if (!entries.empty() && text.find('}', text.find('{', entries.back().offset)) == std::string_view::npos)
        entries.pop_back();
    std::erase_if(entries, [](const definition_entry& entry) { return !is_usable_entry_name(entry.name); });
    return entries;
}

bool is_usable_entry_name(std::string_view name) {
    return !name.empty() && !name.starts_with(';') &&
           name.find_first_of(" \t\r\n({") == std::string_view::npos && !equal_ignoring_case(name, "comment");
}

std::optional<std::string_view> find_entry(std::string_view text, std::string_view name) {
    for (const definition_entry& entry : scan_entries(text)) {
        if (equal_ignoring_case(entry.name, name))
            return text.substr(entry.offset);
    }
    return std::nullopt;
}

} // namespace varquin
