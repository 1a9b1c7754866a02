/*
 * Assembles a GIF file with one image that fills the screen. The constructor writes everything
 * that precedes the pixels, the encoder collects the packed pixels, and `finish` cuts them into
 * sub-blocks and closes the file, which uses up the writer.
 */
#include "imagefile/gif_writer.h"

#include "base/convert.h"

namespace varquin {
namespace {

// A global table with six bits of colour resolution. The low three bits give its size.
constexpr std::uint8_t flags_for_2_colors = 0xd0;
constexpr std::uint8_t flags_for_256_colors = 0xd7;

std::uint8_t min_code_size(const gif_layout& layout) {
    return layout.two_colors ? 2 : 8;
}

// A byte b stands for the ratio (b + 15) / 64.
std::uint8_t aspect_byte(double pixel_aspect) {
    // Square pixels are closest to byte 49, as (49 + 15) / 64 is 1. The lower bound is 1 because 0
    // means that no aspect is given.
    return static_cast<std::uint8_t>(std::clamp(saturate(pixel_aspect * 64 - 14.5), 1, 255));
}

} // namespace

gif_writer::gif_writer(const gif_layout& layout, const color_table& palette)
    : encoder_(min_code_size(layout)) {
    gif_screen screen;
    screen.signature = layout.gif87a ? "GIF87a" : "GIF89a";
    screen.size = layout.size;
    screen.flags = layout.two_colors ? flags_for_2_colors : flags_for_256_colors;
    screen.aspect = layout.gif87a ? 0 : aspect_byte(layout.pixel_aspect);

    bytes table;
    for (const rgb color : std::span(palette).first(screen.colors()))
        append_bytes(table, std::array{color.red, color.green, color.blue});
    // Only a view of `table`, so the screen must be appended before that goes away.
    screen.color_table = table;

    append_gif_screen(file_, screen);
    append_gif_descriptor(file_,
                          {{0, 0, layout.size.width, layout.size.height}, 0, {}, min_code_size(layout)});
}

bytes gif_writer::finish(byte_span extension_blocks) && {
    const bytes packed = std::move(encoder_).finish();
    // For 600 packed bytes, 600 / 255 + 3 is 5: three counts, the closing zero and the trailer.
    file_.reserve(file_.size() + packed.size() + packed.size() / 255 + extension_blocks.size() + 3);
    append_gif_sub_blocks(file_, packed);
    append_bytes(file_, extension_blocks);
    file_.push_back(gif_trailer);
    return std::move(file_);
}

} // namespace varquin
