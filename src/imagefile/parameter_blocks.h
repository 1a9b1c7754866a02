// The extension blocks in which a GIF file carries the parameters of its image, and finding them again.
#pragma once

#include "imagefile/fractal_info.h"

namespace varquin {

// Appends the resume data, the definition's name and the ranges, where the record calls for them, and then
// the record.
void append_parameter_blocks(bytes& out, fractal_info info, byte_span resume_data);

// What a file says about its image.
struct image_parameters {
    extent size; // of a 16-bit file, half its width
    bool is_16bit = false;
    bool lacks_fractal_info = false; // so the record is made up

    bytes record;
    bytes resume_data;
    std::optional<std::string> item_name;
    std::vector<int> ranges;
};

// Nothing when the file is neither a GIF nor a record behind a Targa header.
std::optional<image_parameters> locate_fractal_info(byte_span file);

} // namespace varquin
