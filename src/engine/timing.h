// Measures calculations, loads and saves, and logs them to the file "bench" when the option "debug" says so.
#pragma once

#include "image/geometry.h"
#include "settings/user_settings.h"

#include <functional>
#include <string_view>

namespace varquin {

enum class timed_job { calculation, decoding, encoding };

// Runs the job and returns how long it took, in hundredths of a second.
int run_timed(timed_job kind, const user_settings& settings, std::string_view type_name, extent image_size,
              const std::function<void()>& job);

} // namespace varquin
