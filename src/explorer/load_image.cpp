/*
 * Restores an image in two passes over its file, first the settings and then the colors and rows.
 * Settings are prepared as a separate object and replace the current ones only when accepted,
 * because the canvas must be fitted to the file's size before pixels arrive. The pixel pass runs
 * inside a wrapper that clears the canvas, tells a key pressed during drawing from an earlier one,
 * and decides whether the picture enters the history or the parameters are flagged as changed.
 */
#include "explorer/load_image.h"

#include "base/file_names.h"
#include "base/files.h"
#include "engine/calc_init.h"
#include "engine/timing.h"
#include "explorer/create_image.h"
#include "fractals/type_table.h"
#include "imagefile/restore_settings.h"
#include "palette/map_file.h"

#include <fmt/core.h>

#include <random>
#include <utility>

namespace varquin {
namespace {

// Completes the name of the image file, and reads it. A file that cannot be read is as good as empty.
std::string read_image_file(image_source& source) {
    // The completed name is written back to the settings, so the second pass opens the same file.
    // A bare "rose" becomes "rose.fra" only if that exists and "rose.gif" does not; if neither
    // exists it becomes "rose.gif".
    std::string& name = source.image_file_name;
    if (path_extension(name).empty())
        name += !file_exists(name + ".gif") && file_exists(name + ".fra") ? ".fra" : ".gif";
    return read_file(name).value_or("");
}

void report_undecodable(explorer& state) {
    state.user.show_message(message_kind::notice, fmt::format("Sorry, {} isn't a file I can decode.",
                                                              state.settings.source.image_file_name));
}

// What the file would restore, once the user and the overlay have nothing against it.
std::optional<restored_image> accepted_settings(explorer& state, const image_parameters& file) {
    // Works on a separate result and leaves the current settings alone, so a refusal needs no
    // undoing. An overlay is refused if it exceeds the image in either direction.
    const image_source& source = state.settings.source;
    restored_image restored = restore_settings(file, state.settings, state.colors.num_colors);
    if (restored.has_bad_type &&
        state.user.ask(fmt::format("Warning: {} has a bad fractal type; using 0", source.image_file_name),
                       answer::ok) != answer::ok)
        return std::nullopt;
    if (source.overlay &&
        (file.size.width > state.canvas.image_width() || file.size.height > state.canvas.image_height())) {
        state.user.show_message(message_kind::notice, "Can't overlay with a larger image");
        return std::nullopt;
    }
    return restored;
}

// Asks only in verbose mode, and not for a 3-D transform; otherwise a file with too many colors is
// accepted silently.
bool accepts_color_count(explorer& state, int file_colors) {
    const int allocated = state.colors.num_colors;
    if (!state.settings.program.verbose || file_colors <= allocated || state.settings.source.image_3d_mode)
        return true;
    const std::string question =
        fmt::format("There are more colors in this image than varquin has currently\n"
                    "allocated. Some colors may be distorted from the original image.\n"
                    "In addition, applying the palette editor against this image may\n"
                    "cause strange and interesting things to happen.\n\n"
                    "Colors in this image: {}\nColors allocated:     {}\n\nContinue?\n",
                    file_colors, allocated);
    return state.user.ask(question, answer::ok) == answer::ok;
}

// The table holds three bytes per color. When the transform merges the eyes, the current palette
// stays, since the file's colors would replace the one in use. A map file is read after the table
// so that it wins, and the palette is saved last so that the saved copy includes it.
void adopt_file_colors(explorer& state, byte_span table) {
    const user_settings& settings = state.settings;
    palette_state& colors = state.colors;
    const bool transforming = settings.source.image_3d_mode;
    const bool for_glasses = transforming && merges_eyes(settings.three_d.stereo);
    for (std::size_t i = 0; !for_glasses && 3 * i < table.size(); ++i)
        colors.palette.at(i) = {table[3 * i], table[3 * i + 1], table[3 * i + 2]};
    colors.palette_changed = palette_origin::color_list;
    if (transforming && !for_glasses && colors.map_given)
        read_map_file(colors.map_file_name, settings.program.fractdir, colors, state.user);
    colors.saved_palette = colors.palette;
    state.user.store_palette();
}

// Reduces a row to black and white. A third of each pixel's error, on a scale of 63, is carried to the next.
bytes dithered(byte_span pixels, const color_table& palette, std::minstd_rand& random) {
    bytes dots;
    // A start between -16 and 15, drawn anew for each row, keeps equal rows from getting equal
    // dots.
    int error = static_cast<int>(random() % 32) - 16;
    for (const std::uint8_t pixel : pixels) {
        const auto [red, green, blue] = palette[pixel];
        // The weights add up to 16, so white gives 255 / 4 = 63. A gray of 128 gives 32: with no
        // error it turns black and passes on 32 / 3 = 10, the next one reaches 42, turns white and
        // passes on -21 / 3 = -7.
        const int brightness = error + (5 * red + 9 * green + 2 * blue) / 16 / 4;
        const bool is_white = brightness > 32;
        dots.push_back(is_white);
        error = (is_white ? brightness - 63 : brightness) / 3;
    }
    return dots;
}

// The hook that puts each row in its place on the canvas.
row_hook decoder_row_output(explorer& state) {
    // The lambda is mutable because the generator lives in it and moves on from row to row.
    return [&state, random = std::minstd_rand()](const decoded_row& row) mutable {
        pixel_canvas& canvas = state.canvas;
        const int y = row.image.y + row.number;
        if (state.settings.program.dither && state.colors.num_colors == 2 && row.file_colors > 2)
            canvas.put_line(y, row.image.x, dithered(row.pixels, state.colors.palette, random));
        else
            canvas.put_line(y, row.image.x, row.pixels);

        if (!row.low_bytes.empty())
            canvas.start_16bit_values();
        // The pixel is the high byte of a 16-bit value: 0x12 with a low byte of 0x34 is stored as
        // 0x1234.
        for (int x = 0; x < std::ssize(row.low_bytes); ++x)
            canvas.put_value(row.image.x + x, y, row.pixels[x] << 8 | row.low_bytes[x]);
        return true;
    };
}

// Panning and saving ask what the picture was made with, though it was not calculated in this run.
void describe_picture(explorer& state) {
    // `calc_init` gets copies of the settings and the status, so the ones just restored from the
    // file are not altered.
    user_settings settings = state.settings;
    image_status status = state.progress.calc_state;
    state.image = calc_init(settings, fractal_type_table, state.canvas.view_window().size(),
                            state.colors.num_colors, status);
    state.saved_corners = state.settings.view;
}

bool ask_resize_for_image(explorer& state, extent image) {
    const extent window = state.canvas.canvas_size();
    const std::string question = fmt::format("The image size does not match the screen size.\n\n"
                                             "Window size = {:4} x {:4}\nImage size  = {:4} x {:4}\n\n"
                                             "Resize the window for this image?",
                                             window.width, window.height, image.width, image.height);
    return state.user.ask(question, answer::ok) == answer::ok;
}

// False when the user would rather keep the window as it is.
bool fit_canvas_to_image(explorer& state, extent image, const std::function<bool(extent)>& request_window) {
    // A size outside the limits is clamped, and the canvas and view window take the clamped size,
    // though the question shows the file's own. The window is requested only after the user has
    // agreed, or straight away when not verbose.
    const extent size{std::clamp(image.width, min_image_size.width, max_image_size.width),
                      std::clamp(image.height, min_image_size.height, max_image_size.height)};
    if (size != state.canvas.canvas_size()) {
        if ((state.settings.program.verbose && !ask_resize_for_image(state, image)) || !request_window(size))
            return false;
        resize_canvas(state, size);
    }
    state.canvas.set_view_window({0, 0, size.width, size.height});
    return true;
}

} // namespace

void load_image(explorer& state, const std::string& name, const std::function<bool(extent)>& request_window) {
    user_settings& settings = state.settings;
    settings.source.image_file_name = name;
    settings.source.image_3d_mode = false;
    settings.source.overlay = false;
    // An earlier view window is dropped before the restore, which starts from the current
    // settings.
    if (settings.window.view_window)
        settings.window = {.final_aspect_ratio = state.canvas.canvas_size().aspect(), .view_crop = false};

    const std::optional<extent> size = restore_from_image(state);
    if (!size)
        return;
    // By now the file's settings are in force, so a declined window leaves them without their
    // pixels, and the image is flagged as changed.
    if (!fit_canvas_to_image(state, *size, request_window))
        return flag_parameters_changed(state);

    // The rate is 100 only while the rows are read; the user's own value comes back afterwards,
    // even if the reading was stopped.
    const int rate = std::exchange(settings.program.rate, 100);
    push_image_history(state, [&] { return read_gif_image(state, decoder_row_output(state)); });
    settings.program.rate = rate;
}

std::optional<extent> restore_from_image(explorer& state) {
    user_settings& settings = state.settings;
    const std::optional<image_parameters> file =
        locate_fractal_info(bytes_of(read_image_file(settings.source)));
    if (!file)
        report_undecodable(state);
    std::optional<restored_image> restored = file ? accepted_settings(state, *file) : std::nullopt;
    if (!restored) {
        settings.source.image_3d_mode = false;
        return std::nullopt;
    }

    // The first change to the state. Both refusals have returned above, so settings and progress
    // are replaced together or not at all.
    settings = std::move(restored->settings);
    state.progress = std::move(restored->progress);
    state.zoom.erase();
    if (settings.source.image_3d_mode) {
        // A surface has no place in the plane to zoom into.
        settings.iteration.fractal_type = fractal_id::plasma;
        settings.iteration.params[0] = 0;
        flag_parameters_changed(state);
    }
    return file->size;
}

bool read_gif_image(explorer& state, const row_hook& hook) {
    const std::string content = read_image_file(state.settings.source);
    const std::optional<image_parameters> file = locate_fractal_info(bytes_of(content));
    // A GIF without fractal data can still be opened here, and is then read as 8-bit.
    const std::optional<gif_reader> gif = gif_reader::open(bytes_of(content), file && file->is_16bit);
    if (!gif) {
        report_undecodable(state);
        return false;
    }
    if (!accepts_color_count(state, gif->screen().colors()))
        return false;
    adopt_file_colors(state, gif->screen().color_table);

    read_result result{};
    const int time =
        run_timed(timed_job::decoding, state.settings, state.type_row().name,
                  state.canvas.view_window().size(), [&] { result = gif->read_rows(hook, state.keys); });
    // Applies only if the hook has set `in_progress`. The waiting key is merely peeked at, so that
    // `push_image_history` can still find it and count it as an interruption.
    if (calc_progress& progress = state.progress; progress.calc_state == image_status::in_progress) {
        progress.calc_time = time;
        progress.calc_state =
            state.keys.peek_key() == no_key ? image_status::complete : image_status::not_resumable;
    }
    // Only damage is reported; a reading that was stopped returns false without a message.
    if (result == read_result::damaged)
        report_undecodable(state);
    return result == read_result::complete;
}

void push_image_history(explorer& state, const std::function<bool()>& draw) {
    const busy_scope busy(state.user);
    image_source& source = state.settings.source;
    // A reference, so the tests below see the status that `draw` leaves behind.
    const image_status& status = state.progress.calc_state;
    clear_image(state);
    describe_picture(state);

    // Takes away a key pressed earlier, which would otherwise look like an interruption of this
    // drawing.
    state.keys.get_key();
    const bool is_whole = draw();
    const bool interrupted = state.keys.get_key() != no_key;
    source.shows_transform = std::exchange(source.image_3d_mode, false);

    if (is_whole) {
        // A picture whose calculation was left unfinished is presented but not recorded in the
        // history.
        if (status != image_status::resumable && status != image_status::not_resumable)
            record_in_history(state);
        return present_image(state);
    }
    // A transform that a key stopped, and that cannot be resumed, stays on screen as it is. Other
    // failures flag the parameters, because the partial picture does not match the settings.
    if (!(source.shows_transform && interrupted && status == image_status::not_resumable))
        flag_parameters_changed(state);
    state.image_on_screen = true;
    state.user.show_picture();
}

} // namespace varquin
