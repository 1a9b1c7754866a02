/*
 * Converts colour-map text to palettes and back, and keeps the palette state in step with the
 * files. The three loading functions are layers: the innermost parses a file into the palette, the
 * next also keeps the result as the saved palette, and the outermost marks it unchanged and stores
 * it to the display. Each layer touches its state only after the one beneath has succeeded.
 */
#include "palette/map_file.h"

#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// A longer line counts as several.
constexpr std::size_t max_line_length = 99;

// The newline belongs to the line taken. Without one, 250 characters come out as lines of 99, 99
// and 52.
std::string_view take_line(std::string_view& text) {
    const std::size_t newline = text.substr(0, max_line_length).find('\n');
    const std::string_view line =
        text.substr(0, newline == std::string_view::npos ? max_line_length : newline + 1);
    text.remove_prefix(line.size());
    return line;
}

} // namespace

// Entries that the text does not reach stay at 40, 40, 40, and text beyond the last entry is
// ignored.
color_table parse_color_map(std::string_view text) {
    color_table palette;
    palette.fill({40, 40, 40});
    rgb color; // a component that a line lacks stays as on the line before
    for (auto entry = palette.begin(); entry != palette.end() && !text.empty(); ++entry) {
        std::string_view line = take_line(text);
        for (std::uint8_t* component : {&color.red, &color.green, &color.blue})
            *component = static_cast<std::uint8_t>(take_integer(line).value_or(*component));
        *entry = color;
    }
    return palette;
}

bool read_map_file(const std::string& name, const std::string& fractdir, palette_state& colors, host& user) {
    const std::string file = name.find('.') == std::string::npos ? name + ".map" : name;
    // The parser takes at most 99 characters per entry, so this limit covers all that it could
    // use.
    const auto text = read_file(resolve_file_path(file, fractdir), colors.palette.size() * max_line_length);
    if (!text) {
        user.show_message(message_kind::caution, fmt::format("Could not load color map {}", name));
        return false;
    }
    colors.palette = parse_color_map(*text);
    colors.palette_changed = palette_origin::map_file;
    colors.last_map_name = name;
    return true;
}

bool load_and_keep_map(const std::string& name, const std::string& fractdir, palette_state& colors,
                       host& user) {
    if (!read_map_file(name, fractdir, colors, user))
        return false;
    colors.loaded_map_name = name;
    colors.saved_palette = colors.palette;
    return true;
}

bool load_color_map(const std::string& name, const std::string& fractdir, palette_state& colors, host& user) {
    if (!load_and_keep_map(name, fractdir, colors, user))
        return false;
    // Reading has just set this to `map_file`, so it has to be overridden afterwards.
    colors.palette_changed = palette_origin::unchanged;
    colors.map_file_name = name;
    colors.map_given = true;
    user.store_palette();
    return true;
}

bool save_palette(const std::string& name, palette_state& colors, host& user) {
    // Entry 0, 128, 255 becomes "  0 128 255" and a newline, a form that `parse_color_map` reads
    // back.
    std::string text;
    for (const auto& [red, green, blue] : colors.palette)
        text += fmt::format("{:3} {:3} {:3}\n", red, green, blue);
    if (!replace_file(name, text)) {
        user.acknowledge(fmt::format("Cannot write to \"{}\".\n", name));
        return false;
    }
    colors.palette_backup = colors.palette;
    colors.palette_changed = palette_origin::map_file;
    colors.last_map_name = name;
    return true;
}

} // namespace varquin
