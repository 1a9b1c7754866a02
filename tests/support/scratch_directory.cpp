/*
 * Moves the process into a new directory of its own and back out at the end, deleting it, so that
 * files named relatively or through HOME land there.
 */
#include "support/scratch_directory.h"

#include <cstdlib>
#include <stdexcept>

namespace varquin {

scratch_directory::scratch_directory() : previous_(std::filesystem::current_path()) {
    std::string name = std::filesystem::temp_directory_path() / "varquin-XXXXXX";
    // mkdtemp writes the unique letters over the X's in place, so from here on the name is the
    // real path.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create a scratch directory");
    path_ = name;
    std::filesystem::current_path(path_);
    setenv("HOME", name.c_str(), 1);
    unsetenv("VARQUINDIR");
    unsetenv("FRACTDIR");
}

scratch_directory::~scratch_directory() {
    std::error_code ignored;
    // The directory is left before it is removed, and the error codes keep a failure from throwing
    // out of the destructor.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> scratch_directory::file_names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.insert(entry.path().filename());
    return names;
}

void scratch_directory::empty() const {
    std::filesystem::current_path(path_);
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        std::filesystem::remove_all(entry.path());
}

} // namespace varquin
