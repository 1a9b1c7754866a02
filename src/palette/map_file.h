// Colour-map files: up to 256 lines of red, green and blue.
#pragma once

#include "image/colors.h"
#include "image/host.h"

#include <string>
#include <string_view>

namespace varquin {

color_table parse_color_map(std::string_view text);

// Reads a map into the palette, without storing that to the display. ".map" is added to a name that has no
// ".". A failure is reported to the user, and leaves the palette as it was.
bool read_map_file(const std::string& name, const std::string& fractdir, palette_state& colors, host& user);

// The same, and the map becomes the one that the colour resets return to.
bool load_and_keep_map(const std::string& name, const std::string& fractdir, palette_state& colors,
                       host& user);

// The same at the user's wish: the map is shown, and becomes `map_file_name`.
bool load_color_map(const std::string& name, const std::string& fractdir, palette_state& colors, host& user);

// Writes all 256 entries under exactly this name. A failure is reported to the user.
bool save_palette(const std::string& name, palette_state& colors, host& user);

} // namespace varquin
