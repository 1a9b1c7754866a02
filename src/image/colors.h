// The 256 colours through which the picture's indices are seen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace varquin {

struct rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const rgb&) const = default;
};

using color_table = std::array<rgb, 256>;

// The start-up colours.
color_table default_palette(int num_colors = 256);

enum class palette_origin { unchanged = 0, color_list = 1, map_file = 2 };

struct palette_state {
    color_table palette = default_palette();
    color_table palette_backup = default_palette(); // what the inverse-Julia view returns to
    std::optional<color_table> saved_palette;       // what "Reset Color" and the editor's Cancel return to
    palette_origin palette_changed = palette_origin::unchanged;

    // What the display offers.
    int num_colors = 256;
    bool share_colors = false; // the colours are not ours to cycle or edit

    bool map_given = false; // the user chose `map_file_name`
    std::string map_file_name;
    std::string last_map_name;   // the map read or written last
    std::string loaded_map_name; // the map that `saved_palette` came from
    bool colors_loaded = false;  // the option "colors" was used since the last reset
};

struct special_colors {
    int darkest_color;
    int brightest_color;
};

special_colors find_special_colors(const palette_state& colors);

// The palette entries that colour cycling moves.
struct cycle_range {
    int cyclerange = 0;
    int cyclerange_high = 255;

    bool operator==(const cycle_range&) const = default;
};

// The part of the range that lies among the colours in use. Its first entry may lie above its last.
cycle_range usable_part(cycle_range range, const palette_state& colors);

// Moves the colours of the range one entry down (direction above 0) or up (below 0), wrapping round.
void rotate_palette(palette_state& colors, cycle_range range, int direction);

} // namespace varquin
