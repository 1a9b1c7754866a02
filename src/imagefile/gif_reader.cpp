/*
 * Walks through the blocks of a GIF file, skips the extensions and hands the rows of each image to
 * a hook, from the top down. The rows of an interlaced image are stored pass by pass, so
 * gif_decode keeps one decoder for each pass and takes every row from the decoder whose turn it
 * is. A gif_reader holds only views of the file, which must outlive it, and each call of read_rows
 * starts again at the first block.
 */
#include "imagefile/gif_reader.h"

#include "imagefile/lzw.h"

namespace varquin {
namespace {

bool is_gif_signature(std::string_view text) {
    const auto between = [&](std::size_t i, char low, char high) {
        return text[i] >= low && text[i] <= high;
    };
    // Needs six characters, so `open` asks first whether the reader has failed.
    return text[0] == 'G' && between(3, '0', '9') && between(4, '0', '9') && between(5, 'A', 'z');
}

// An interlaced image is stored in four passes, each of which has rows at equal distances.
struct row_pass {
    int first;
    int step;

    bool has(int row) const { return row % step == first; }
    // For 10 rows the interlaced passes have 2, 1, 2 and 5. A pass that starts below the image has
    // none: (3 - 4 + 8 - 1) / 8 is 0.
    int row_count(int height) const { return (height - first + step - 1) / step; }
};

constexpr row_pass single_pass[] = {{0, 1}};
constexpr row_pass interlaced_passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

} // namespace

std::optional<gif_reader> gif_reader::open(byte_span file, bool is_16bit) {
    byte_reader reader(file);
    const gif_screen screen = read_gif_screen(reader);
    if (reader.failed() || !is_gif_signature(screen.signature) || screen.color_table.empty())
        return std::nullopt;
    return gif_reader(screen, file.last(reader.remaining()), is_16bit);
}

read_result gif_reader::read_rows(const row_hook& hook, keyboard& keys) const {
    for (byte_reader reader(blocks_);;) {
        const auto kind = reader.read<std::uint8_t>();
        if (kind == gif_extension) {
            // The byte that tells the kind of extension precedes its sub-blocks.
            reader.take(1);
            read_gif_sub_blocks(reader);
            continue;
        }
        if (kind != gif_image)
            return kind == gif_trailer ? read_result::complete : read_result::damaged;

        const gif_descriptor image = read_gif_descriptor(reader);
        if (image.place.width < (is_16bit_ ? 2 : 1) || image.place.height == 0 ||
            !lzw_decoder::accepts(image.min_code_size))
            return read_result::damaged;
        // False means that the hook or a key stopped it. Pixel data that ends early does not, and
        // the walk goes on with the next block.
        if (!gif_decode(image, read_gif_sub_blocks(reader), hook, keys))
            return read_result::stopped;
    }
}

bool gif_reader::gif_decode(const gif_descriptor& image, byte_span packed, const row_hook& hook,
                            keyboard& keys) const {
    const auto passes = image.is_interlaced() ? std::span<const row_pass>(interlaced_passes) : single_pass;
    const int height = image.place.height;
    bytes stored_row(image.place.width);

    // Each pass gets a decoder that stands at its first row.
    std::vector<lzw_decoder> decoders{lzw_decoder(packed, image.min_code_size)};
    for (const row_pass& pass : passes.first(passes.size() - 1)) {
        // A copy, because the decoder before it must stay at the start of its own pass.
        lzw_decoder ahead = decoders.back();
        for (int left = pass.row_count(height); left > 0 && ahead.read(stored_row); --left) {
            if (keys.key_pressed())
                return false;
        }
        decoders.push_back(std::move(ahead));
    }

    decoded_row row{image.place, screen_.colors(), 0, stored_row, {}};
    if (is_16bit_) {
        row.image.width /= 2;
        // A stored row of 640 bytes holds 320 high bytes and then 320 low ones. This must come
        // before `pixels` is cut to the first half.
        row.low_bytes = row.pixels.subspan(row.image.width, row.image.width);
        row.pixels = row.pixels.first(row.image.width);
    }
    for (; row.number < height; ++row.number) {
        const auto pass = std::ranges::find_if(passes, [&](row_pass rows) { return rows.has(row.number); });
        // In a cut interlaced file the later passes lack rows, while those of the earlier passes
        // still follow further down, so a missing row does not end the loop.
        const bool is_there = decoders[pass - passes.begin()].read(stored_row);
        if ((is_there && !hook(row)) || keys.key_pressed())
            return false;
    }
    return true;
}

} // namespace varquin
