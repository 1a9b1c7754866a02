// The pieces that a GIF file is made of, for those who read, write and join such files.
#pragma once

#include "base/bytes.h"
#include "image/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace varquin {

using byte_span = std::span<const std::uint8_t>;

byte_span bytes_of(std::string_view text);
std::string_view as_text(byte_span data);
void append_bytes(bytes& out, byte_span data);

// The first byte of each kind of block.
constexpr std::uint8_t gif_extension = '!';
constexpr std::uint8_t gif_image = ',';
constexpr std::uint8_t gif_trailer = ';';

constexpr int max_gif_side = 65535;

// What a file starts with.
struct gif_screen {
    std::string signature; // "GIF87a" or "GIF89a"
    extent size;
    std::uint8_t flags = 0;
    std::uint8_t background = 0;
    std::uint8_t aspect = 0;
    byte_span color_table; // red, green and blue of each entry; it may be absent

    int colors() const { return 2 << (flags & 7); }
};

// What stands between `gif_image` and the sub-blocks of the pixels.
struct gif_descriptor {
    rectangle place; // on the screen
    std::uint8_t flags = 0;
    byte_span color_table;
    std::uint8_t min_code_size = 8;

    bool is_interlaced() const { return (flags & 0x40) != 0; }
};

// These leave the reader failed when the file ends too early.
gif_screen read_gif_screen(byte_reader& reader);
gif_descriptor read_gif_descriptor(byte_reader& reader);
bytes read_gif_sub_blocks(byte_reader& reader); // their data, joined; of a cut file, as much as there is

void append_gif_screen(bytes& out, const gif_screen& screen);
void append_gif_descriptor(bytes& out, const gif_descriptor& image); // with its `gif_image`
void append_gif_sub_blocks(bytes& out, byte_span data);

} // namespace varquin
