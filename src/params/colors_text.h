// A palette as the text of the option "colors": three characters of six bits for each colour, and <n> for n
// colours on the straight line between two others.
#pragma once

#include "image/colors.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varquin {

std::optional<color_table> parse_colors_value(std::string_view text);

// Read back, it gives every component within one six-bit step.
std::string format_colors_value(std::span<const rgb> palette);

} // namespace varquin
