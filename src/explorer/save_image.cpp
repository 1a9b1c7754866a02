/*
 * Encodes the picture row by row into a GIF in memory, adds the settings and resume data, and puts
 * the result in place of the target file once it is known to be wanted. save_image calls
 * write_image_file, which holds the pending file, the busy state and the progress bars for as long
 * as the work lasts and returns a warning text for save_image to show. The key queue is shared by
 * these steps: a key stops save_gif but stays pending, so that write_image_file can see it and ask
 * what to do with the partial picture.
 */
#include "explorer/save_image.h"

#include "base/file_names.h"
#include "base/files.h"
#include "engine/timing.h"
#include "imagefile/gif_writer.h"
#include "imagefile/parameter_blocks.h"
#include "settings/definition_kind.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// Each row of such a file is the row of high bytes, which are the colours, followed by the row of low bytes.
bool saves_16_bits(const explorer& state) {
    // The flag that records the doubled rows travels in the parameter blocks, which a GIF87a file
    // does not get.
    return state.canvas.has_16bit_values() && !state.settings.program.gif87a;
}

// Striped bars that grow down both edges of the picture while it is saved, and go when this object does.
class progress_pixels {
public:
    // The two sides differ in the lowest bit of their colour, and swap_sides exchanges them. With
    // more than two colours the base values are 2 and 3, otherwise 0 and 1.
    progress_pixels(pixel_canvas& canvas, int num_colors, bool swap_sides)
        : canvas_(canvas), num_colors_(num_colors), left_color_((num_colors > 2 ? 2 : 0) + swap_sides),
          right_color_(left_color_ ^ 1) {}
    ~progress_pixels() {
        // Inverting a row a second time with the same colours restores it, so rows_ must count
        // exactly the rows that are inverted.
        while (rows_ > 0)
            invert_row(--rows_);
    }
    // A copy would undo the same rows again and leave the bars in the picture.
    progress_pixels(const progress_pixels&) = delete;
    progress_pixels& operator=(const progress_pixels&) = delete;

    void add_row() { invert_row(rows_++); }

private:
    void invert_row(int row) {
        // The colours advance in four rows out of every eight.
        const int advance = row / 8 * 4 + std::min(row % 8 + 1, 4);
        const int width = canvas_.image_width();
        // One pixel per 250 columns or part of them: a width of 640 gives bars three pixels wide.
        for (int x = 0; 250 * x < width; ++x) {
            invert_pixel(x, row, left_color_ + advance);
            invert_pixel(width - 1 - x, row, right_color_ + advance);
        }
    }

    // As a line, because a dot would lose the bits beyond the number of colours.
    void invert_pixel(int x, int y, int color) {
        // Exclusive or is its own inverse, which the destructor relies on.
        canvas_.fill_line(y, x, x, canvas_.get_color(x, y) ^ (color % num_colors_));
    }

    pixel_canvas& canvas_;
    int num_colors_;
    int left_color_;
    int right_color_;
    int rows_ = 0;
};

// Starts from a copy of the current settings and overwrites those for which the picture has values
// of its own, such as the passes and the periodicity, so that the file describes what was drawn.
fractal_info fill_fractal_info(const explorer& state) {
    fractal_info info{.settings = state.settings,
                      .canvas_size = state.canvas.canvas_size(),
                      .num_colors = state.colors.num_colors,
                      .final_aspect_ratio = state.settings.window.final_aspect_ratio,
                      .calc_state = state.progress.calc_state,
                      .calc_time = state.progress.calc_time,
                      .use_float = state.image.use_float ? '1' : 0,
                      .image_3d_mode = state.settings.source.image_3d_mode};
    iteration_settings& iteration = info.settings.iteration;
    iteration.passes = state.image.calc_mode;
    iteration.periodicity = state.image.periodicity_check;
    if (definition_kind_of(iteration.fractal_type) != definition_kind::formula)
        iteration.formula_max_fn = 0;
    info.settings.coloring.distest = state.image.distance_estimator;
    // Must agree with the doubled width in layout_of, as both describe the same rows.
    info.settings.coloring.potential_16bit = saves_16_bits(state);
    return info;
}

gif_layout layout_of(const explorer& state) {
    const view_window_settings& window = state.settings.window;
    const extent size = state.canvas.view_window().size();
    // A view window with a dimension left at 0 is given square pixels. Otherwise the aspect is
    // worked out from the size before any doubling for 16-bit values.
    const bool sized_by_aspect = window.view_window && (window.view_x_size == 0 || window.view_y_size == 0);
    return {.size = {size.width * (saves_16_bits(state) ? 2 : 1), size.height},
            .two_colors = state.colors.num_colors == 2,
            .gif87a = state.settings.program.gif87a,
            .pixel_aspect = sized_by_aspect ? 1 : size.aspect() / window.final_aspect_ratio};
}

// A key ends the picture after the row that is being written, and stays pending.
bytes save_gif(explorer& state, progress_pixels& progress) {
    const pixel_canvas& canvas = state.canvas;
    const gif_layout layout = layout_of(state);
    const int width = canvas.image_width();
    gif_writer writer(layout, state.colors.palette);

    // As long as a row of the file, which is twice the width of the picture for 16-bit values.
    bytes row(layout.size.width);
    for (int y = 0; y < layout.size.height; ++y) {
        canvas.get_line(y, 0, std::span(row).first(width));
        // Runs for 16-bit values alone, since otherwise both widths are equal. The cast keeps the
        // low byte: a value of 0x1234 adds 0x34.
        for (int x = width; x < layout.size.width; ++x)
            row[x] = static_cast<std::uint8_t>(canvas.get_value(x - width, y));
        // A two-colour file has room for one bit per pixel, so higher bits are dropped.
        if (layout.two_colors)
            std::ranges::for_each(row, [](std::uint8_t& pixel) { pixel &= 1; });
        writer.write_pixels(row);
        // The bars change pixels of this very row, so it has to be read first; that keeps them out
        // of the file.
        progress.add_row();
        if (state.keys.key_pressed())
            break;
    }

    fractal_info info = fill_fractal_info(state);
    // A partial picture must not be recorded as complete or resumable. Peeking leaves the key for
    // write_image_file.
    if (state.keys.peek_key() != no_key)
        info.calc_state = image_status::parameters_changed;
    bytes blocks;
    if (!layout.gif87a)
        append_parameter_blocks(blocks, info, state.progress.resume_data);
    return std::move(writer).finish(blocks);
}

// A refusal makes write_image_file return without a commit, so what the user is told here about
// the file depends on whether one exists already.
bool keeps_partial_image(host& user, const std::string& path) {
    const char* choice =
        file_exists(path) ? "retain the original file,\nPress OK to replace original with new partial image."
                          : "delete the file,\nPress OK to keep the partial image.";
    return user.ask(fmt::format("Save of {} interrupted.\nPress Cancel to {}", path, choice),
                    answer::cancel) == answer::ok;
}

// Returns the warning for the user, unless the whole picture was saved.
std::optional<std::string> write_image_file(explorer& state, const std::string& path) {
    file_replacement file(path);
    if (!file.is_open())
        return fmt::format("Can't {} {}", file_exists(path) ? "write" : "create", path);

    const busy_scope busy(state.user);
    // A key pressed before the save would otherwise end it after the first row. In batch mode the
    // whole queue is emptied.
    state.keys.get_key();
    while (state.settings.program.batch && state.keys.key_pressed())
        state.keys.get_key();

    // The count flips the two sides with every save.
    progress_pixels progress(state.canvas, state.colors.num_colors, ++state.save_count % 2 == 0);
    run_timed(timed_job::encoding, state.settings, state.type_row().name, state.canvas.view_window().size(),
              [&] { file.write(as_text(save_gif(state, progress))); });

    const std::string not_saved = " *interrupted* save ";
    // Takes the key that stopped save_gif. One that arrives after the last row counts as an
    // interruption too.
    const bool interrupted = state.keys.get_key() != no_key;
    if (interrupted && !keeps_partial_image(state.user, path))
        return not_saved;
    if (!file.commit())
        return "Error Writing to disk (Disk full?)\n" + not_saved;
    // A partial picture that the user keeps is committed but still reported, so save_image returns
    // false and does not adopt its name.
    return interrupted ? std::optional(not_saved) : std::nullopt;
}

} // namespace

bool confirm_image_save(explorer& state) {
    const image_status status = state.progress.calc_state;
    if (status == image_status::no_image) {
        state.user.show_message(message_kind::notice, "No image to save!");
        return false;
    }
    // Other states, a resumable picture among them, go on without a question.
    return status != image_status::parameters_changed ||
           state.user.ask("Parameters for this image have changed since it was created.\n"
                          "Press OK to continue saving, or Cancel to cancel the save.",
                          answer::cancel) == answer::ok;
}

std::string image_save_name(const explorer& state, const std::string& name) {
    if (is_directory(name) || !path_extension(name).empty())
        return name;
    // "fract" becomes "fract.pot" for 16-bit values, but "fract.gif" when GIF87a is asked for,
    // since the low bytes are then left out.
    return name + (saves_16_bits(state) ? ".pot" : ".gif");
}

bool save_image(explorer& state, const std::string& path) {
    // By now the bars and the busy state are gone, as they ended with write_image_file.
    if (const std::optional<std::string> warning = write_image_file(state, path)) {
        state.user.show_message(message_kind::warning, *warning);
        return false;
    }
    const program_settings& program = state.settings.program;
    state.settings.source.image_file_name = path;
    state.user.ring_bell();
    if (!program.batch || program.verbose)
        state.user.show_message(message_kind::notice, fmt::format(" File saved as {} ", path));
    return true;
}

} // namespace varquin
