/*
 * Prepares and runs the drawing of an image file as a 3-D surface. The choosing functions settle
 * the file, the stereo values and the colour map in the shared state; transform_file then lays out
 * the canvas and hands draw_transform a reader that decodes the file row by row. Stereo that
 * merges both eyes overrides the user's choice of map throughout.
 */
#include "explorer/transform_file.h"

#include "explorer/create_image.h"
#include "explorer/load_image.h"
#include "palette/map_file.h"
#include "threed/transform.h"

namespace varquin {
namespace {

constexpr std::string_view own_colors = "*";

std::string glasses_map_name(const three_d_settings& three_d) {
    if (three_d.stereo == stereo_mode::alternate)
        return "glasses1.map";
    return three_d.filltype == fill_type::surface_grid ? "grid.map" : "glasses2.map";
}

// Of a file with several images, the first makes the surface.
bool read_heights(explorer& state, const row_taker& take) {
    calc_progress& progress = state.progress;
    progress.calc_state = image_status::in_progress;
    progress.calc_progress_kind = progress_kind::transform;
    int images = 0;
    return read_gif_image(state, [&](const decoded_row& row) {
        // Row 0 marks the start of an image. Rows of later images are answered with true but not
        // passed on, so they cannot overwrite the surface.
        images += row.number == 0 ? 1 : 0;
        if (images > 1)
            return true;
        progress.status_row = row.number;
        progress.work.ystop = row.image.height - 1;
        return take({row.image.size(), row.file_colors, !row.low_bytes.empty()},
                    {row.number, row.pixels, row.low_bytes});
    });
}

} // namespace

bool choose_file_for_transform(explorer& state, const std::string& name) {
    // Both settings are in place before the file is read, and they stay so when it turns out to be
    // of no use.
    state.settings.source.image_file_name = name;
    state.settings.source.image_3d_mode = true;
    return restore_from_image(state).has_value();
}

void prepare_for_glasses(user_settings& settings) {
    three_d_settings& three_d = settings.three_d;
    // A value of 0 stands for one not chosen. The perspective is not limited to 100 below, so its
    // default of 150 survives.
    if (three_d.perspective == 0)
        three_d.perspective = 150;
    if (three_d.interocular == 0) {
        const fractal_id type = settings.iteration.fractal_type;
        const bool is_deep =
            type == fractal_id::ifs3d || type == fractal_id::lorenz3d || type == fractal_id::lorenz3d_float;
        three_d.interocular = is_deep ? 2 : 3;
        // Convergence belongs to the eye distance, so it is reset together with it; with an eye
        // distance of the user's own it is kept.
        three_d.converge = 0;
    }
    for (int* percent :
         {&three_d.interocular, &three_d.converge, &three_d.red_crop_left, &three_d.red_crop_right,
          &three_d.blue_crop_left, &three_d.blue_crop_right, &three_d.red_bright, &three_d.blue_bright})
        *percent = std::clamp(*percent, 0, 100);
}

std::string offered_transform_map(const explorer& state) {
    if (merges_eyes(state.settings.three_d.stereo))
        return glasses_map_name(state.settings.three_d);
    return state.colors.map_given ? state.colors.map_file_name : std::string(own_colors);
}

bool choose_transform_map(explorer& state, const std::string& name) {
    const three_d_settings& three_d = state.settings.three_d;
    palette_state& colors = state.colors;
    // Chosen before the test for "*", so that merged stereo gets its map even when the image's own
    // colours were asked for.
    const std::string map = merges_eyes(three_d.stereo) ? glasses_map_name(three_d) : name;
    if (map == own_colors) {
        colors.map_given = false;
        return true;
    }

    // Saved first because reading the map changes the palette. It becomes the backup only when the
    // map was read, so a failure leaves backup, map name and map_given as they were.
    const color_table before = colors.palette;
    if (map.empty())
        state.user.show_message(message_kind::caution, "Map file name is empty.");
    // An empty name has had its message and must not reach the reader, but it shares the bell and
    // the failure.
    if (map.empty() || !read_map_file(map, state.settings.program.fractdir, colors, state.user)) {
        state.user.ring_bell();
        return false;
    }
    colors.palette_backup = before;
    colors.map_file_name = map;
    colors.map_given = true;
    return true;
}

void transform_file(explorer& state) {
    if (!lay_out_canvas(state))
        return;
    state.settings.source.image_3d_mode = true;
    // The file is decoded when draw_transform asks for rows. The count of images is local to
    // read_heights, so another pass over the file would start afresh.
    const auto read_rows = [&](const row_taker& take) { return read_heights(state, take); };
    push_image_history(state, [&] {
        return draw_transform(
            {read_rows, state.settings, state.canvas, state.colors, state.keys, state.user});
    });
}

} // namespace varquin
