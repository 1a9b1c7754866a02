/*
 * Reads a file's text into a list of its entries and finds an entry's text by name. The text is
 * scanned once, in the constructor; a lookup then walks the list, forwards or backwards, and cuts
 * the kept text at the entry's offset. The two functions that read files differ over one without
 * entries: one refuses it, the other takes it as a place to add to.
 */
#include "explorer/entry_list.h"

#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {

// The scan reads text_, not the parameter, which has been moved from by then; this relies on text_
// being declared before entries_.
entry_list::entry_list(std::string text, host& user)
    : text_(std::move(text)), entries_(scan_entry_names(text_)) {
    constexpr std::size_t max_entries = 200;
    if (entries_.size() < max_entries)
        return;
    entries_.resize(max_entries);
    user.show_message(message_kind::notice,
                      fmt::format("Too many entries in file, first {} used", max_entries));
}

std::vector<std::string> entry_list::sorted_names() const {
    std::vector<std::string> names;
    for (const definition_entry& entry : entries_)
        names.push_back(entry.name);
    std::ranges::stable_sort(names, compare_names);
    return names;
}

// The view points into text_, so it is good only while this list lives unchanged.
std::optional<std::string_view> entry_list::first_in_any_case(std::string_view name) const {
    for (const definition_entry& entry : entries_) {
        if (equal_ignoring_case(entry.name, name))
            return std::string_view(text_).substr(entry.offset);
    }
    return std::nullopt;
}

std::optional<std::string_view> entry_list::last_named(std::string_view name) const {
    const auto found = std::ranges::find(entries_.rbegin(), entries_.rend(), name, &definition_entry::name);
    if (found == entries_.rend())
        return std::nullopt;
    return std::string_view(text_).substr(found->offset);
}

std::optional<entry_list> list_entries_to_load(const std::string& path, host& user) {
    std::optional<std::string> text = read_file(path);
    if (!text) {
        user.show_message(message_kind::caution, cannot_open_message(path));
        return std::nullopt;
    }
    entry_list list(std::move(*text), user);
    if (!list.sorted_names().empty())
        return list;
    user.show_message(message_kind::notice,
                      fmt::format("File \"{}\" doesn't contain any valid entries", path));
    return std::nullopt;
}

std::optional<entry_list> list_entries_to_extend(const std::string& path, host& user) {
    // A missing file counts as empty text, while one that exists but cannot be read ends in the
    // message.
    std::optional<std::string> text = file_exists(path) ? read_file(path) : "";
    // Opening a replacement shows beforehand whether the path can be written; the temporary object
    // is gone before the list is built.
    if (text && file_replacement(path).is_open())
        return entry_list(std::move(*text), user);
    user.show_message(message_kind::caution, cannot_open_message(path));
    return std::nullopt;
}

std::string cannot_open_message(std::string_view path) {
    return fmt::format("Can't open command file {}.", path);
}

} // namespace varquin
