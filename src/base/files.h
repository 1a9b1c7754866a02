// Reading whole files, and writing them so that a failure never costs the user the file that was there.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace varquin {

// At most the first `limit` bytes; nothing when the file cannot be opened or read. The limit keeps a device
// without an end from filling the memory.
std::optional<std::string> read_file(const std::string& path, std::size_t limit = 256 << 20);

// New content for a file. It is gathered in a temporary file beside the target, which `commit` renames over
// the target; without a successful commit the temporary file is removed and the target stays as it was.
class file_replacement {
public:
    explicit file_replacement(const std::string& path);
    ~file_replacement();
    file_replacement(const file_replacement&) = delete;
    file_replacement& operator=(const file_replacement&) = delete;

    // False when the temporary file could not be created, or the target may not be replaced.
    bool is_open() const { return stream_ != nullptr; }

    // A failure is reported by `commit`.
    void write(std::string_view content);

    // Whether a write so far is known to have failed, for a writer that would rather not go on then.
    bool has_failed() const { return !stream_ || std::ferror(stream_) != 0; }

    [[nodiscard]] bool commit();

private:
    std::string target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
};

[[nodiscard]] bool replace_file(const std::string& path, std::string_view content);

} // namespace varquin
