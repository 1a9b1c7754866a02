/*
 * Translates the pieces of a GIF file between bytes and structs. The reading functions share one
 * byte_reader, which each leaves behind its piece, so they must be called in the order of the
 * file. read_gif_descriptor expects that `gif_image` has been taken already, whereas
 * append_gif_descriptor writes it. Colour tables are only views, so the bytes behind them must
 * outlive the structs.
 */
#include "imagefile/gif_format.h"

namespace varquin {
namespace {

constexpr std::size_t max_sub_block = 255;

byte_span read_color_table(byte_reader& reader, std::uint8_t flags) {
    // The top bit says that there is a table, and the low three give its size: 0xd7 means 2 << 7 =
    // 256 entries, or 768 bytes.
    return reader.take(flags & 0x80 ? 3 * (2 << (flags & 7)) : 0);
}

void append_words(bytes& out, std::initializer_list<int> words) {
    for (const int word : words)
        append_number(out, static_cast<std::uint16_t>(word));
}

} // namespace

byte_span bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view as_text(byte_span data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

void append_bytes(bytes& out, byte_span data) {
    out.insert(out.end(), data.begin(), data.end());
}

gif_screen read_gif_screen(byte_reader& reader) {
    gif_screen screen;
    screen.signature = as_text(reader.take(6));
    // Braces evaluate from left to right, so the width is read before the height.
    screen.size = {reader.read<std::uint16_t>(), reader.read<std::uint16_t>()};
    for (std::uint8_t* field : {&screen.flags, &screen.background, &screen.aspect})
        *field = reader.read<std::uint8_t>();
    screen.color_table = read_color_table(reader, screen.flags);
    return screen;
}

gif_descriptor read_gif_descriptor(byte_reader& reader) {
    gif_descriptor image;
    for (int* field : {&image.place.x, &image.place.y, &image.place.width, &image.place.height})
        *field = reader.read<std::uint16_t>();
    image.flags = reader.read<std::uint8_t>();
    image.color_table = read_color_table(reader, image.flags);
    image.min_code_size = reader.read<std::uint8_t>();
    return image;
}

bytes read_gif_sub_blocks(byte_reader& reader) {
    bytes data;
    while (const std::size_t count = reader.read<std::uint8_t>())
        append_bytes(data, reader.take(std::min(count, reader.remaining())));
    return data;
}

void append_gif_screen(bytes& out, const gif_screen& screen) {
    append_bytes(out, bytes_of(screen.signature));
    append_words(out, {screen.size.width, screen.size.height});
    append_bytes(out, std::array{screen.flags, screen.background, screen.aspect});
    // The table's length must agree with `flags`, from which a reader works out where the next
    // block starts.
    append_bytes(out, screen.color_table);
}

void append_gif_descriptor(bytes& out, const gif_descriptor& image) {
    out.push_back(gif_image);
    append_words(out, {image.place.x, image.place.y, image.place.width, image.place.height});
    out.push_back(image.flags);
    append_bytes(out, image.color_table);
    out.push_back(image.min_code_size);
}

void append_gif_sub_blocks(bytes& out, byte_span data) {
    // 300 bytes become blocks of 255 and 45. Empty data leaves just the closing zero, which is why
    // no block of length zero may be written here.
    while (!data.empty()) {
        const std::size_t count = std::min(data.size(), max_sub_block);
        out.push_back(static_cast<std::uint8_t>(count));
        append_bytes(out, data.first(count));
        data = data.subspan(count);
    }
    out.push_back(0);
}

} // namespace varquin
