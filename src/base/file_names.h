// File names: finding data files, and numbering the files that the program writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varquin {

bool file_exists(const std::string& path);
bool is_directory(const std::string& path);
bool is_regular_file(const std::string& path);

// Whether both paths lead to one existing file or directory, however each names it.
bool same_file(const std::string& one, const std::string& other);

// The part after the last "/".
std::string_view path_file_name(std::string_view path);

// The file name's last "." and what follows it; empty when it has none.
std::string_view path_extension(std::string_view path);

// Where the help texts, colour maps and samples that came with this build or installation are.
std::string shipped_data_directory();

// Whether the path leads into `shipped_data_directory`, where the user's own files do not belong.
bool is_shipped_file(const std::string& path);

// Where the user's own files are saved: `fractdir`, or the home directory when `fractdir` is among the
// shipped files, which are never changed.
std::string own_files_directory(const std::string& fractdir);

// A name chosen among the user's own files is looked up there, and then among the shipped files. So a list of
// the own directory also shows the shipped files that match the pattern and that no file of the user's hides.
// For any other directory the list is empty.
std::vector<std::string> shipped_files_listed_in(const std::string& directory, const std::string& pattern,
                                                 const std::string& own_directory);

// The file that a path chosen in a file box stands for: the file itself, else the shipped file that was
// listed in its place.
std::string chosen_file_path(const std::string& path, const std::string& own_directory);

// The path under which a data file is read: as given, else in `fractdir`, else among the shipped files.
// When it is nowhere, the result is the path in `fractdir`.
std::string resolve_file_path(const std::string& name, const std::string& fractdir);

// Advances the number that ends a name, keeping the name's length where it can:
// fract009.gif gives fract010.gif, fract999 gives frac1000, and 9.gif gives 10.gif.
std::string next_save_name(std::string_view name);

// The name with its extension, advanced past the files that exist unless they may be overwritten.
std::string unique_output_name(std::string name, std::string_view default_extension, bool overwrite);

} // namespace varquin
