// Reading whole files, and writing them so that a failure never costs the user the file that was there.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varquin {

// At most the first `limit` bytes; nothing when the file cannot be opened or read. The limit keeps a device
// without an end from filling the memory.
std::optional<std::string> read_file(const std::string& path, std::size_t limit = 256 << 20);

// New content for a file. It is gathered in a temporary file beside the target, which `commit` renames over
// the target; without a successful commit the temporary file is removed and the target stays as it was. Where
// the system allows, the temporary file has no name until the commit, so that a process that is killed while
// it writes leaves nothing behind.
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

    // The whole content as memory to fill in place of `write`, for a writer that changes it at random places.
    // The room is taken on the disk first, so that a full disk is known at once: the result is then empty.
    std::span<char> map(std::size_t length);

    // Whether a write so far is known to have failed, for a writer that would rather not go on then.
    bool has_failed() const { return !stream_ || failed_ || std::ferror(stream_) != 0; }

    [[nodiscard]] bool commit();

private:
    bool give_name();

    std::string target_;
    std::string temporary_; // empty while the file has no name
    std::FILE* stream_ = nullptr;
    std::span<char> mapped_;
    bool failed_ = false;
};

[[nodiscard]] bool replace_file(const std::string& path, std::string_view content);

} // namespace varquin
