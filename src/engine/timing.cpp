#include "engine/timing.h"

#include "base/convert.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace varquin {
namespace {

// The log gets the whole line or nothing of it, and a log that cannot be written is left alone.
void append_line(const char* path, std::string_view line) {
    const int log = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    struct stat before = {};
    if (log < 0 || fstat(log, &before) != 0) {
        if (log >= 0)
            close(log);
        return;
    }
    if (write(log, line.data(), line.size()) != std::ssize(line)) {
        // A part of a line would spoil the lines after it.
        [[maybe_unused]] const int ignored = ftruncate(log, before.st_size);
    }
    close(log);
}

} // namespace

int run_timed(timed_job kind, const user_settings& settings, std::string_view type_name, extent image_size,
              const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    const int hundredths = narrow((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(10));

    const program_settings& program = settings.program;
    if (kind == timed_job::encoding ? program.debug == debug_mode::time_encoding : program.debug_aux) {
        const char* verb = kind == timed_job::decoding   ? "decode "
                           : kind == timed_job::encoding ? "encode "
                                                         : "";
        append_line(
            "bench",
            fmt::format("{}{:%a %b %e %T %Y} type={} resolution = {}x{} maxiter={} time= {}.{:02} secs\n",
                        verb, fmt::localtime(std::time(nullptr)), type_name, image_size.width,
                        image_size.height, settings.iteration.maxiter, hundredths / 100, hundredths % 100));
    }
    return hundredths;
}

} // namespace varquin
