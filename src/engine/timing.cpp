#include "engine/timing.h"

#include "base/convert.h"

#include <fmt/chrono.h>

#include <chrono>
#include <fstream>

namespace varquin {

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
        std::ofstream("bench", std::ios::app)
            << fmt::format("{}{:%a %b %e %T %Y} type={} resolution = {}x{} maxiter={} time= {}.{:02} secs\n",
                           verb, fmt::localtime(std::time(nullptr)), type_name, image_size.width,
                           image_size.height, settings.iteration.maxiter, hundredths / 100, hundredths % 100);
    }
    return hundredths;
}

} // namespace varquin
