// The table of file boxes. Each is built on first use, and remembers its directory and filter from then on.
#pragma once

#include "display/workspace.h"

#include <functional>
#include <string>

namespace varquin {

enum class file_use { read, write };

struct file_box {
    const char* name;
    const char* title;
    const char* pattern;
    file_use use;
    int help_topic;
    std::string program_settings::*first_name = nullptr; // what the name field offers when the box is new
};

// clang-format off
constexpr file_box saved_cmd_fsb     {"saved_cmd_fsb",      "Load Saved Command Set",  "*.par", file_use::read,  17, &program_settings::command_file};
constexpr file_box save_par_fsb      {"save_par_fsb",       "Save Parameters",         "*.par", file_use::write, 17, &program_settings::command_file};

constexpr file_box load_image_fsb    {"load_image_fsb",     "Load Saved Image",        "*.gif", file_use::read,  18};
constexpr file_box save_image_fsb    {"save_image_fsb",     "Save Image",              "*.gif", file_use::write, 18, &program_settings::savename};
constexpr file_box load_transform_fsb{"load_transform_fsb", "Load File for Transform", "*.gif", file_use::read,   1};

constexpr file_box load_map_fsb      {"load_map_fsb",       "Load Color Map File",     "*.map", file_use::read,   9};
constexpr file_box save_palette_fsb  {"save_palette_fsb",   "Save Palette",            "*.map", file_use::write,  9};
constexpr file_box mapfile_pointer_fsb{"mapfile_pointer_fsb", "Color Map File to Reference", "*.map", file_use::read, 18};

constexpr file_box formula_file_fsb  {"formula_file_fsb", "Select Formula File",       "*.frm", file_use::read, 123};
constexpr file_box ifs_file_fsb      {"ifs_file_fsb",     "Select IFS Parameter File", "*.ifs", file_use::read, 130};
constexpr file_box lsystem_file_fsb  {"lsystem_file_fsb", "Select L-System File",      "*.l",   file_use::read, 138};
// clang-format on

// Shows the box. Once a file is chosen it is closed, and `chosen` gets the name. A file to read must exist.
void choose_file(workspace& work, const file_box& box, std::function<void(const std::string&)> chosen);

// Whether a file may be written under exactly this name. It asks before a file is replaced, and refuses what
// is not a regular file.
bool confirm_overwrite(workspace& work, const std::string& path, bool offer_help = false);

} // namespace varquin
