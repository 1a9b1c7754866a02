// Palettes for tests, and map files of them.
#pragma once

#include "image/colors.h"

#include <fmt/core.h>

#include <ostream>
#include <string>

namespace varquin {

inline void PrintTo(const rgb& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.red, color.green, color.blue);
}

// No two entries are alike: entry i is (i, 255 - i, 7i mod 256).
inline color_table numbered_palette() {
    color_table palette;
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                      static_cast<std::uint8_t>(7 * i)};
    return palette;
}

inline std::string map_text(const color_table& palette) {
    std::string text;
    for (const rgb& color : palette) {
        char line[16];
        std::snprintf(line, sizeof line, "%3d %3d %3d\n", color.red, color.green, color.blue);
        text += line;
    }
    return text;
}

} // namespace varquin
