// Saving the image as an entry of a parameter file, and loading such an entry.
#pragma once

#include "explorer/explorer.h"
#include "params/entry_layout.h"

namespace varquin {

enum class palette_record { map_reference = -1, none = 0, colors = 1 };

struct new_entry {
    std::string file_name;
    std::string entry_name;
    entry_comments comments = {};
    palette_record palette = palette_record::colors;
    std::string map_name = {}; // without one, a reference gives way to the colours
};

// Appends the entry to its file, which is created if need be. False, after a message, leaves the file as it
// was.
bool write_parameter_entry(explorer& state, const new_entry& entry);

// An entry that asks for a 3-D transform may name no image file, or one that is not there.
enum class loaded_entry { ready, needs_image_file };

// Replaces the image's settings by those of the entry that the text starts with. Nothing is drawn.
loaded_entry load_parameter_entry(explorer& state, std::string_view entry);

} // namespace varquin
