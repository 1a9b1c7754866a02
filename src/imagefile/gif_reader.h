// Decodes the pixels of a GIF file row by row, in memory that does not depend on the image's height.
#pragma once

#include "image/keyboard.h"
#include "imagefile/gif_format.h"

#include <functional>

namespace varquin {

struct decoded_row {
    rectangle image; // the place of the row's image on the file's screen; a file may hold several
    int file_colors; // the size of the file's colour table
    int number;      // within the image. Rows come from the top down, also when they are stored interlaced.
    byte_span pixels;
    byte_span low_bytes; // of a 16-bit file, where `pixels` are the high bytes; otherwise empty
};

// Returns false to stop the reading.
using row_hook = std::function<bool(const decoded_row&)>;

enum class read_result { complete, stopped, damaged };

class gif_reader {
public:
    // Nothing unless the file starts like a GIF and has a global colour table. The bytes are not copied.
    static std::optional<gif_reader> open(byte_span file, bool is_16bit = false);

    const gif_screen& screen() const { return screen_; }

    // Hands over every complete row, even of a file that turns out to be damaged. A key stops it.
    read_result read_rows(const row_hook& hook, keyboard& keys) const;

private:
    gif_reader(gif_screen screen, byte_span blocks, bool is_16bit)
        : screen_(std::move(screen)), blocks_(blocks), is_16bit_(is_16bit) {}

    bool gif_decode(const gif_descriptor& image, byte_span packed, const row_hook& hook,
                    keyboard& keys) const;

    gif_screen screen_;
    byte_span blocks_;
    bool is_16bit_;
};

} // namespace varquin
