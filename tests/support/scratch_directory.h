// An empty directory that is the current one, and HOME, for as long as it lives. The tests and the fuzz
// targets both work in one, so it needs nothing of the test framework.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace varquin {

class scratch_directory {
public:
    scratch_directory();
    ~scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::set<std::string> file_names() const;

    // Makes it the current directory again, and removes what is in it.
    void empty() const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

} // namespace varquin
