/*
 * Reads files in blocks, and replaces them in two stages: the constructor opens a temporary file,
 * which `write` or `map` fills, and `commit` flushes it, gives it the target's name and closes it.
 * Until then `stream_` owns the descriptor, and whatever an early return leaves behind is cleaned
 * up by the destructor. Errors on the way stay in the stream or in `failed_` until `commit`, which
 * can succeed only once.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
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

// Saving through a symbolic link replaces the file that it points to, not the link, also when that file is
// not there yet.
std::string follow_links(const std::string& path) {
    std::filesystem::path target = path;
    std::error_code error;
    // A relative link counts from the directory that holds it, while an absolute one replaces the
    // whole path. The limit ends a circle of links.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops)
        target = target.parent_path() / std::filesystem::read_symlink(target, error);
    return target.string();
}

std::string name_beside(const std::string& target) {
    std::random_device random;
    return std::filesystem::path(target).replace_filename(fmt::format(".varquin-{:08x}", random()));
}

// A file in the directory that has no name, or -1 with `errno` set.
int open_unnamed(const std::filesystem::path& directory) {
    const std::string place = directory.empty() ? "." : directory.string();
    // The file is given its name through its link in /proc.
    if (access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    // O_EXCL is left out because it would forbid giving the file a name later. `map` needs the
    // file open for reading as well.
    return open(place.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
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
    // The end of the file sets `failbit` too, so `bad` is what tells a read error from it.
    return file.bad() ? std::nullopt : std::optional(std::move(content));
}

file_replacement::file_replacement(const std::string& path) : target_(follow_links(path)) {
    struct stat existing = {};
    const bool exists = stat(target_.c_str(), &existing) == 0;
    // Renaming over a file needs no write permission on it, so a read-only target has to be turned
    // away here, as does a device or directory.
    if (exists && (!S_ISREG(existing.st_mode) || access(target_.c_str(), W_OK) != 0))
        return;

    int descriptor = open_unnamed(std::filesystem::path(target_).parent_path());
    // These errors mean that unnamed files are not to be had here. Others, such as a missing
    // directory, would stop a named file too.
    if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        do {
            temporary_ = name_beside(target_);
            descriptor = open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (descriptor < 0 && errno == EEXIST);
        if (descriptor < 0)
            temporary_.clear();
    }
    if (descriptor < 0)
        return;
    if (exists)
        fchmod(descriptor, existing.st_mode & 0777);
    stream_ = fdopen(descriptor, "wb");
    if (!stream_)
        close(descriptor);
}

file_replacement::~file_replacement() {
    if (!mapped_.empty())
        munmap(mapped_.data(), mapped_.size());
    if (stream_)
        std::fclose(stream_);
    if (!temporary_.empty())
        std::remove(temporary_.c_str());
}

void file_replacement::write(std::string_view content) {
    if (stream_ && !content.empty())
        std::fwrite(content.data(), 1, content.size(), stream_);
}

std::span<char> file_replacement::map(std::size_t length) {
    if (has_failed() || !mapped_.empty() || length == 0)
        return {};
    const int descriptor = fileno(stream_);
    void* memory = MAP_FAILED;
    // Without reserved blocks, filling a mapped page on a full disk would raise a signal instead
    // of returning an error.
    if (posix_fallocate(descriptor, 0, static_cast<off_t>(length)) == 0)
        memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    failed_ = memory == MAP_FAILED;
    if (!failed_)
        mapped_ = {static_cast<char*>(memory), length};
    return mapped_;
}

bool file_replacement::commit() {
    if (!stream_)
        return false;
    bool written = !failed_ && std::fflush(stream_) == 0 && !std::ferror(stream_);
    if (!mapped_.empty()) {
        written = munmap(mapped_.data(), mapped_.size()) == 0 && written;
        mapped_ = {};
    }
    // The content goes to the disk before it gets the target's name, so that a crash does not
    // leave that name on half a file.
    written = written && fsync(fileno(stream_)) == 0;
    // An unnamed file is linked through its open descriptor, so this has to come before `fclose`.
    const bool named = written && (!temporary_.empty() || give_name());
    const bool closed = std::fclose(std::exchange(stream_, nullptr)) == 0;
    if (!named || !closed || (!temporary_.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0))
        return false;
    temporary_.clear();
    return true;
}

// The file takes the target's name at once when there is no such file yet, else a temporary one.
bool file_replacement::give_name() {
    const std::string link = fmt::format("/proc/self/fd/{}", fileno(stream_));
    const auto link_as = [&](const std::string& name) {
        return linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (link_as(target_))
        return true;
    // `linkat` does not replace a file, so an existing target calls for a name beside it, which
    // `commit` then renames.
    while (errno == EEXIST) {
        if (link_as(temporary_ = name_beside(target_)))
            return true;
    }
    temporary_.clear();
    return false;
}

bool replace_file(const std::string& path, std::string_view content) {
    file_replacement file(path);
    file.write(content);
    return file.commit();
}

} // namespace varquin
