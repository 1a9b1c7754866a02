#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

namespace varquin {
namespace {

// Saving through a symbolic link replaces the file that it points to, not the link.
std::string follow_links(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

} // namespace

std::optional<std::string> read_file(const std::string& path, std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string content;
    std::array<char, 1 << 16> block;
    while (file && content.size() < limit) {
        file.read(block.data(), static_cast<std::streamsize>(std::min(block.size(), limit - content.size())));
        content.append(block.data(), file.gcount());
    }
    return file.bad() ? std::nullopt : std::optional(std::move(content));
}

file_replacement::file_replacement(const std::string& path) : target_(follow_links(path)) {
    struct stat existing = {};
    const bool exists = stat(target_.c_str(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || access(target_.c_str(), W_OK) != 0))
        return;

    std::random_device random;
    do {
        temporary_ =
            std::filesystem::path(target_).replace_filename(fmt::format(".varquin-{:08x}", random()));
        stream_ = std::fopen(temporary_.c_str(), "wbx");
    } while (!stream_ && errno == EEXIST);

    if (!stream_)
        temporary_.clear();
    else if (exists)
        fchmod(fileno(stream_), existing.st_mode & 0777);
}

file_replacement::~file_replacement() {
    if (stream_)
        std::fclose(stream_);
    if (!temporary_.empty())
        std::remove(temporary_.c_str());
}

void file_replacement::write(std::string_view content) {
    if (stream_ && !content.empty())
        std::fwrite(content.data(), 1, content.size(), stream_);
}

bool file_replacement::commit() {
    if (!stream_)
        return false;
    const bool written = std::fflush(stream_) == 0 && !std::ferror(stream_) && fsync(fileno(stream_)) == 0;
    const bool closed = std::fclose(std::exchange(stream_, nullptr)) == 0;
    if (!written || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    return true;
}

bool replace_file(const std::string& path, std::string_view content) {
    file_replacement file(path);
    file.write(content);
    return file.commit();
}

} // namespace varquin
