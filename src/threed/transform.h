// Draws a picture as a 3-D surface, with its colour indices as heights, and writes the Targa and scene files
// that the settings ask for.
#pragma once

#include "image/keyboard.h"
#include "settings/user_settings.h"
#include "threed/surface.h"

#include <functional>

namespace varquin {

// Returns false to stop the reading.
using row_taker = std::function<bool(const height_field& source, const height_row& row)>;

struct transform_job {
    // Called for each pass, to set the palette and hand over the rows from the top. False when it did not
    // come to the end.
    std::function<bool(const row_taker&)> read_rows;

    user_settings& settings; // learns the names of the output files, and a `coarse` that fits the picture
    pixel_canvas& canvas;
    palette_state& colors;
    keyboard& keys;
    host& user;
};

// False after a key, which stays pending, or after a failure, which the user knows of.
bool draw_transform(const transform_job& job);

} // namespace varquin
