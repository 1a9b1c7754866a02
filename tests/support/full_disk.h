// Makes writes fail as they do on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>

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

} // namespace varquin
