/*
 * Looks for files in two places, the user's own directory and the shipped data, and derives names
 * for new files. `shipped_data_directory` is worked out afresh at each call, and the test for
 * shipped files, the listing and the lookups build on it. The filesystem queries take an error
 * code, so a path that cannot be examined counts as absent instead of throwing.
 */
#include "base/file_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>

namespace varquin {

namespace fs = std::filesystem;

bool file_exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool is_directory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool is_regular_file(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool same_file(const std::string& one, const std::string& other) {
    std::error_code ignored;
    return fs::equivalent(one, other, ignored);
}

std::string_view path_file_name(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string_view path_extension(std::string_view path) {
    const std::string_view name = path_file_name(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

std::string shipped_data_directory() {
    std::error_code ignored;
    // For a program at `/opt/bin/x` the prefix is `/opt` and the data directory
    // `/opt/share/varquin`; when that is not there, the path set by the build serves.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const std::string installed = prefix / "share" / "varquin";
    return is_directory(installed) ? installed : VARQUIN_SOURCE_DATA;
}

bool is_shipped_file(const std::string& path) {
    std::error_code ignored;
    const fs::path shipped = fs::weakly_canonical(shipped_data_directory(), ignored);
    // Links and ".." are resolved as far as the path exists, so a file still to be written can be
    // tested too.
    const fs::path file = fs::weakly_canonical(fs::absolute(path, ignored), ignored);
    // The paths are compared part by part, so that `/a/varquin2` does not count as inside
    // `/a/varquin`. An empty path would be the beginning of any other, hence the first test.
    return !shipped.empty() && std::ranges::mismatch(shipped, file).in1 == shipped.end();
}

std::string own_files_directory(const std::string& fractdir) {
    const char* home = std::getenv("HOME");
    return home && is_shipped_file(fractdir) ? home : fractdir;
}

std::vector<std::string> shipped_files_listed_in(const std::string& directory, const std::string& pattern,
                                                 const std::string& own_directory) {
    std::vector<std::string> names;
    const std::string shipped = shipped_data_directory();
    if (!same_file(directory, own_directory) || same_file(directory, shipped))
        return names;
    std::error_code error;
    std::error_code ignored;
    // On an error the iterator becomes the end, so a directory that cannot be read gives a short
    // or empty list.
    for (fs::directory_iterator file(shipped, error), end; file != end; file.increment(error)) {
        const std::string name = file->path().filename();
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0 && file->is_regular_file(ignored) &&
            !fs::exists(fs::path(directory) / name, ignored))
            names.push_back(name);
    }
    return names;
}

std::string chosen_file_path(const std::string& path, const std::string& own_directory) {
    const fs::path chosen(path);
    const std::string shipped = shipped_data_directory() + '/' + chosen.filename().string();
    // These tests mirror `shipped_files_listed_in`: a file in the own directory hides the shipped
    // one of that name, and a path into another directory is left alone.
    const bool listed_in_its_place =
        !file_exists(path) && same_file(chosen.parent_path(), own_directory) && is_regular_file(shipped);
    return listed_in_its_place ? shipped : path;
}

std::string resolve_file_path(const std::string& name, const std::string& fractdir) {
    if (name.starts_with('/') || name.starts_with("./") || file_exists(name))
        return name;
    const std::string at_home = fractdir.empty() ? name : fractdir + '/' + name;
    const std::string shipped = shipped_data_directory() + '/' + name;
    return !file_exists(at_home) && file_exists(shipped) ? shipped : at_home;
}

std::string next_save_name(std::string_view name) {
    const std::string_view file = path_file_name(name);
    const std::string_view extension = path_extension(name);
    std::string stem(file.substr(0, file.size() - extension.size()));
    stem.erase(stem.find_last_not_of(' ') + 1);

    // Add one as on paper. A carry out of the number takes the place of the character before it.
    auto digit = stem.rbegin();
    for (; digit != stem.rend() && *digit == '9'; ++digit)
        *digit = '0';
    // A stem that ends in no digit loses its last character: `pic.gif` gives `pi1.gif`, and that
    // gives `pi2.gif`.
    if (digit == stem.rend())
        stem.insert(stem.begin(), '1');
    else
        *digit = *digit >= '0' && *digit < '9' ? static_cast<char>(*digit + 1) : '1';

    return std::string(name.substr(0, name.size() - file.size())).append(stem).append(extension);
}

std::string unique_output_name(std::string name, std::string_view default_extension, bool overwrite) {
    // The extension comes first, since the loop below must test the name that will be written.
    if (path_extension(name).empty())
        name += default_extension;
    while (!overwrite && file_exists(name))
        name = next_save_name(name);
    return name;
}

} // namespace varquin
