/*
 * Finds help texts by topic number and turns the index, topic 0, into a list of titles. Both
 * readers go through read_help_file, which picks the directory, checks the path step by step and
 * reports the first thing that fails. A title's place in the index gives its topic number; the
 * sorted lists lose that place, so topic_of searches the unsorted one.
 */
#include "explorer/help_files.h"

#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {
namespace {

constexpr std::size_t topic_count = 164;
constexpr std::size_t max_title_length = 82;
constexpr int first_formula_topic = 28;
constexpr int last_formula_topic = 116;

// Topics are numbered from 1 and titles from 0: topics 28 to 116, at places 27 to 115, are the
// formulas, and those on either side are general.
std::vector<std::string> sorted_titles(const help_index& index, bool of_formulas) {
    std::vector<std::string> titles;
    for (int topic = 1; topic <= std::ssize(index.titles); ++topic) {
        if ((topic >= first_formula_topic && topic <= last_formula_topic) == of_formulas)
            titles.push_back(index.titles[topic - 1]);
    }
    std::ranges::stable_sort(titles, compare_names);
    return titles;
}

// `kind_of_file` is what a directory or a device in its place is said not to be.
std::optional<std::string> read_help_file(const help_files& files, int topic, std::string_view kind_of_file) {
    const auto path_in = [topic](const std::string& directory) {
        return fmt::format("{}/help.{}", directory, topic);
    };
    // When helpdir is a directory, the shipped one is used only for a file that helpdir lacks and
    // it has. When helpdir is not, the shipped one is used if it exists. Otherwise helpdir stays,
    // and the complaint names it.
    const bool is_shipped = is_directory(files.helpdir) ? !file_exists(path_in(files.helpdir)) &&
                                                              file_exists(path_in(files.shipped_helpdir))
                                                        : is_directory(files.shipped_helpdir);
    const std::string& directory = is_shipped ? files.shipped_helpdir : files.helpdir;
    const std::string path = path_in(directory);

    std::string complaint;
    if (!is_directory(directory))
        complaint = fmt::format("Help directory \"{}\" does not exist.", directory);
    else if (!file_exists(path))
        complaint = fmt::format("Help file \"{}\" does not exist.", path);
    else if (!is_regular_file(path))
        complaint = fmt::format("\"{}\" is not a {} file.", path, kind_of_file);
    else if (std::optional<std::string> text = read_file(path))
        return text;
    else
        complaint = fmt::format("Cannot open help file \"{}\".", path);
    files.user.show_message(message_kind::caution, complaint);
    return std::nullopt;
}

} // namespace

std::vector<std::string> help_index::general_titles() const {
    return sorted_titles(*this, false);
}

std::vector<std::string> help_index::formula_titles() const {
    return sorted_titles(*this, true);
}

std::optional<int> help_index::topic_of(const std::string& title) const {
    const auto found = std::ranges::find(titles, title);
    return found == titles.end() ? std::nullopt : std::optional(static_cast<int>(found - titles.begin()) + 1);
}

std::optional<std::string> help_files::read_topic(int topic) const {
    std::optional<std::string> text = read_help_file(*this, topic, "text");
    // An empty file is still returned, after the warning; only a failed read gives nothing.
    if (text && text->empty())
        user.show_message(message_kind::warning, "May not have read entire help file!.");
    return text;
}

std::optional<help_index> help_files::read_index() const {
    std::optional<std::string> text = read_help_file(*this, 0, "regular");
    if (!text)
        return std::nullopt;
    std::ranges::replace(*text, '\f', '\n');

    help_index index;
    for (const std::string_view line : split(*text, '\n')) {
        // An overlong line among the first 164 gets the whole index refused, as does running out
        // of lines; what follows the 164th is not looked at.
        if (line.size() > max_title_length)
            break;
        index.titles.emplace_back(line);
        if (index.titles.size() == topic_count)
            return index;
    }
    user.show_message(message_kind::caution, "Error - attempted read beyond EOF!");
    return std::nullopt;
}

} // namespace varquin
