/*
 * Settles the program's directory, applies the arguments from left to right and then runs the
 * initialisation files. The directory comes first because parameter entries and one of the
 * initialisation files are looked up through it. The help directory comes last, since it is built
 * from settings that the steps before may change.
 */
#include "params/command_line.h"

#include "base/file_names.h"
#include "base/files.h"
#include "engine/definition_file.h"
#include "params/command_file.h"
#include "params/keywords.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace varquin {
namespace {

// These are accepted without any action, so they never reach process_option.
constexpr std::string_view ignored_switches[] = {"-fullscreen", "-disk",        "-onroot", "-fast",
                                                 "-simple",     "-slowdisplay", "-sync",   "-fixcolors"};

std::string current_directory() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    // This can stop the start-up only when no environment variable names the directory, as the
    // path is not asked for otherwise.
    if (error)
        throw std::runtime_error("Sorry, cannot determine current directory name.");
    return path;
}

bool names_a_gif(const std::string& name) {
    const std::string start = read_file(path_extension(name).empty() ? name + ".gif" : name, 6).value_or("");
    // "GIF87a" passes with "GIF8" and the digit "7"; the sixth character is not looked at. A file
    // that cannot be read gives an empty start and fails the size test.
    return start.size() == 6 && (start.starts_with("GIF8") || start.starts_with("GIF9")) && start[4] >= '0' &&
           start[4] <= '9';
}

// @file runs a whole command file, and @file/entry one entry of a parameter file.
void run_named_file(option_target& target, const std::string& argument) {
    program_settings& program = target.settings.program;
    const std::size_t slash = argument.find('/');
    if (slash != std::string::npos) {
        // The first slash divides the argument: "@a.par/b" gives the file "a.par" and the entry
        // "b".
        program.command_file = argument.substr(1, slash - 1);
        if (const auto entry = open_definition_entry(program.command_file, argument.substr(slash + 1),
                                                     program.fractdir, target.user))
            run_command_file(target, *entry, option_mode::named_entry);
    } else if (const auto text = read_file(argument.substr(1))) {
        run_command_file(target, *text, option_mode::command_line);
    } else {
        argument_error(target, argument);
    }
}

// A later file overrides an earlier one. Two places may name one file, as when the program starts in the home
// directory, which is then `fractdir` too: it is read once, at the last of its places.
void run_initialisation_files(option_target& target) {
    std::vector<std::string> places{target.settings.program.fractdir + "/varquin.ini"};
    if (const char* home = std::getenv("HOME")) {
        places.push_back(std::string(home) + "/.varquinrc");
        places.push_back(std::string(home) + "/varquin.ini");
    }
    places.emplace_back("varquin.ini");
    for (auto place = places.begin(); place != places.end(); ++place) {
        const auto named_again = [&](const std::string& later) { return same_file(*place, later); };
        // Comparing with later places alone leaves the last of several equal ones to be read. The
        // final place has nothing after it and is always tried.
        if (std::ranges::none_of(std::next(place), places.end(), named_again))
            if (const auto text = read_file(*place))
                run_command_file(target, *text, option_mode::initialisation_file);
    }
}

} // namespace

start_up_requests process_command_line(option_target& target, std::span<const std::string> arguments) {
    program_settings& program = target.settings.program;
    const std::optional<std::string> from_environment = fractdir_from_environment();
    program.fractdir = from_environment ? *from_environment : current_directory();

    start_up_requests requests;
    // An argument that starts with ";" ends the list, as a comment would.
    for (std::size_t i = 0; i < arguments.size() && !arguments[i].starts_with(';'); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-private") {
            requests.private_colormap = true;
        } else if (argument == "-share") {
            target.colors.share_colors = true;
        } else if (argument == "-geometry" && i + 1 < arguments.size()) {
            // Steps over the value of "-geometry", which would otherwise be taken for an option.
            ++i;
        } else if (argument.starts_with('@')) {
            run_named_file(target, argument);
        } else if (argument.find('=') == std::string::npos && names_a_gif(argument)) {
            target.settings.source.image_file_name = argument;
            requests.load_image = true;
        } else if (std::ranges::count(ignored_switches, argument) == 0) {
            // The result is not used: a refused argument does not keep the following ones from
            // being applied.
            process_option(target, argument, option_mode::command_line);
        }
    }
    run_initialisation_files(target);

    if (!program.helpdir.starts_with('/'))
        program.helpdir = program.fractdir + '/' + (program.helpdir.empty() ? "help" : program.helpdir);
    return requests;
}

} // namespace varquin
