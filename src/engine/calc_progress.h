// How far the calculation of the image on the canvas has come, and what is needed to continue it.
#pragma once

#include "base/bytes.h"
#include "engine/work_list.h"
#include "settings/fractal_settings.h"

#include <cstdint>
#include <span>

namespace varquin {

// Image files store these numbers.
enum class image_status {
    no_image = -1,
    parameters_changed = 0,
    in_progress = 1,
    resumable = 2,
    not_resumable = 3,
    complete = 4
};

enum class progress_kind {
    none = -1,
    row_passes = 0,
    solid_guessing = 1,
    boundary_tracing = 2,
    transform = 3,
    tesseral = 4
};

struct calc_progress {
    image_status calc_state = image_status::no_image;
    bytes resume_data;
    int calc_time = 0; // in hundredths of a second, over all the runs that made the image

    // Where the last run stopped.
    progress_kind calc_progress_kind = progress_kind::none;
    work_list_entry work;
    int total_passes = 0;
    int current_pass = 0;
    int status_row = 0;
    int status_col = 0;
    symmetry_code calc_symmetry = symmetry_code::none; // none while mirroring is used, x_axis otherwise
};

// Resume data is a version number followed by whatever items the calculation wants back, as they are stored
// in files.
constexpr std::int32_t resume_data_version = 1;

template <class... Items>
bytes save_resume_data(Items... items) {
    bytes data;
    append_number(data, resume_data_version);
    (append_number(data, items), ...);
    return data;
}

// False for data of another version or too short. It may come from a file, so the caller checks the values.
template <class... Items>
[[nodiscard]] bool load_resume_data(std::span<const std::uint8_t> data, Items&... items) {
    byte_reader reader(data);
    const auto version = reader.read<std::int32_t>();
    ((items = reader.read<Items>()), ...);
    return version == resume_data_version && !reader.failed();
}

} // namespace varquin
