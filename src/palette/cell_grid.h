// Where the palette editor's cells lie: sixteen to a row, each a square with an outline of its own.
#pragma once

#include "image/geometry.h"

#include <optional>

namespace varquin {

constexpr int cells_per_row = 16;
constexpr int cell_pitch = 21;

constexpr int cell_rows(int num_colors) {
    return std::max(num_colors / cells_per_row, 1);
}

// With a frame of one pixel all round.
constexpr extent cell_grid_size(int num_colors) {
    return {cells_per_row * cell_pitch + 2, cell_rows(num_colors) * cell_pitch + 2};
}

// The top-left pixel of the cell's outline.
constexpr point cell_corner(int index) {
    return {1 + index % cells_per_row * cell_pitch, 1 + index / cells_per_row * cell_pitch};
}

// The outline and the pixels just inside it belong to no cell.
constexpr std::optional<int> cell_at_point(point at, int num_colors) {
    const int index = at.y / cell_pitch * cells_per_row + at.x / cell_pitch;
    if (index < 0 || index >= num_colors)
        return std::nullopt;
    const point corner = cell_corner(index);
    const auto well_inside = [](int offset) { return offset >= 2 && offset < cell_pitch - 2; };
    return well_inside(at.x - corner.x) && well_inside(at.y - corner.y) ? std::optional(index) : std::nullopt;
}

} // namespace varquin
