// Makes writes fail as they do on a full disk, in a directory that may not be written, and in a process that
// is killed while it writes.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace varquin {

// No file can grow beyond so many bytes for as long as it lives.
class full_disk {
public:
    explicit full_disk(rlim_t room) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &earlier_);
        const rlimit limit{room, earlier_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~full_disk() { setrlimit(RLIMIT_FSIZE, &earlier_); }
    full_disk(const full_disk&) = delete;
    full_disk& operator=(const full_disk&) = delete;

private:
    rlimit earlier_{};
};

// Nothing can be created in the directory, nor removed from it, for as long as this lives; the files in it
// can still be read and written. Root is held to the permissions too.
class unwritable_directory {
public:
    explicit unwritable_directory(std::filesystem::path path) : path_(std::move(path)) {
        using std::filesystem::perms;
        std::filesystem::permissions(path_, perms::owner_read | perms::owner_exec | perms::group_read |
                                                perms::group_exec | perms::others_read | perms::others_exec);
        syscall(SYS_capget, &header_, earlier_);
        __user_cap_data_struct lowered[2] = {earlier_[0], earlier_[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, lowered);
    }
    ~unwritable_directory() {
        syscall(SYS_capset, &header_, earlier_);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    unwritable_directory(const unwritable_directory&) = delete;
    unwritable_directory& operator=(const unwritable_directory&) = delete;

private:
    std::filesystem::path path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct earlier_[2] = {};
};

// Runs the job in a child process that is killed by SIGKILL at the first write that would take a file beyond
// `room` bytes. True when it was killed so.
inline bool killed_while_writing(rlim_t room, const std::function<void()>& job) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, [](int) { kill(getpid(), SIGKILL); });
        const rlimit limit{room, room};
        setrlimit(RLIMIT_FSIZE, &limit);
        job();
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace varquin
