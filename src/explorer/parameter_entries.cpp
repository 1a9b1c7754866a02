#include "explorer/parameter_entries.h"

#include "base/file_names.h"
#include "base/files.h"
#include "explorer/entry_list.h"
#include "explorer/load_image.h"
#include "formula/formula_type.h"
#include "params/colors_text.h"
#include "params/command_file.h"
#include "params/entry_options.h"

#include <fmt/core.h>

#include <filesystem>

namespace varquin {
namespace {

// The settings as the picture has used them, where there is one: a type may have overruled some. Before that,
// only a formula's text can tell how many functions it takes.
user_settings settings_in_force(const explorer& state) {
    user_settings settings = state.settings;
    const bool is_drawn = state.progress.calc_state > image_status::in_progress &&
                          state.image.fractal_type == settings.iteration.fractal_type &&
                          !settings.source.lacks_fractal_info;
    if (is_drawn) {
        settings.iteration.float_flag = state.image.use_float;
        settings.iteration.periodicity = state.image.periodicity_check;
        if (!state.image.potential_active)
            settings.coloring.potential_max_color = 0;
    } else if (state.type_row().shown_name() == "formula" && !settings.formula.file.empty()) {
        run_formula(settings, state.user);
    }
    return settings;
}

std::string colors_value(const new_entry& entry, const palette_state& colors) {
    if (entry.palette == palette_record::none)
        return "";
    if (entry.palette == palette_record::map_reference && !entry.map_name.empty())
        return fmt::format("@{}", path_file_name(entry.map_name));
    return format_colors_value(std::span(colors.palette).first(colors.num_colors));
}

// A closing Ctrl-Z would hide the new entry, and a last line without its end would swallow the name.
void prepare_for_appending(std::string& text) {
    text.erase(text.find_last_not_of('\x1a') + 1);
    if (!text.empty() && !text.ends_with('\n'))
        text += '\n';
}

loaded_entry take_up_image_file(explorer& state) {
    image_source& source = state.settings.source;
    const std::string path = resolve_file_path(source.image_file_name, state.settings.program.fractdir);
    if (!source.filename_given || !is_regular_file(path))
        return loaded_entry::needs_image_file;
    source.image_file_name = path;
    restore_from_image(state);
    return loaded_entry::ready;
}

} // namespace

bool write_parameter_entry(explorer& state, const new_entry& entry) {
    host& user = state.user;
    std::optional<std::string> text = file_exists(entry.file_name) ? read_file(entry.file_name) : "";
    // A file too long to be read whole would lose its end.
    std::error_code no_size;
    if (text && !text->empty() && std::filesystem::file_size(entry.file_name, no_size) != text->size())
        text.reset();
    file_replacement file(entry.file_name);
    if (!text || !file.is_open()) {
        user.show_message(message_kind::warning, cannot_open_message(entry.file_name));
        return false;
    }

    const entry_context context{state.canvas.view_window().size(), state.image, state.colors.num_colors,
                                colors_value(entry, state.colors)};
    prepare_for_appending(*text);
    file.write(*text);
    file.write(
        lay_out_entry(entry.entry_name, entry.comments, entry_options(settings_in_force(state), context)));
    if (!file.commit()) {
        user.show_message(message_kind::warning, "Error Writing to disk (Disk full?)");
        return false;
    }

    // The second notice would replace the first, so they share the box.
    std::string notice;
    if (state.settings.iteration.symmetry == symmetry_code::record_type)
        notice = "Regenerate before save to get correct symmetry";
    if (state.settings.program.verbose)
        notice +=
            fmt::format("{}Parameters saved in the parameter file\n\n\"{}\"\n\nas an entry named \"{}\"",
                        notice.empty() ? "" : "\n\n", entry.file_name, entry.entry_name);
    if (!notice.empty())
        user.show_message(message_kind::notice, notice);
    return true;
}

loaded_entry load_parameter_entry(explorer& state, std::string_view entry) {
    palette_state& colors = state.colors;
    const color_table earlier_palette = colors.palette;
    reset_fractal_defaults(state.settings, colors);
    state.settings.source.filename_given = false;
    flag_parameters_changed(state);
    state.zoom.erase(); // it would carry the next image back to the view of the last

    option_target target = options_of(state);
    const unsigned effects = load_par_entry_commands(target, entry);
    colors.palette_backup = colors.palette;
    colors.colors_loaded = false;
    if (colors.palette != earlier_palette)
        state.user.store_palette();
    return (effects & transform_requested) != 0 ? take_up_image_file(state) : loaded_entry::ready;
}

} // namespace varquin
