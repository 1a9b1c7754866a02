/*
 * Builds one large GIF out of a grid of tile files without decompressing them. The first tile
 * supplies the screen header, enlarged to the whole grid, and the images of each tile are then
 * copied with their positions shifted by its place. Problems travel upwards as an optional text,
 * empty when all went well, as far as make_mig, which shows it. The output is committed at the
 * very end, so an earlier return leaves it unmade.
 */
#include "imagefile/tiles.h"

#include "base/files.h"
#include "image/keyboard.h"
#include "imagefile/gif_format.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// The length of this string, 36, is also the limit for the tiles each way, since join_tiles
// indexes it with the column and the row.
constexpr std::string_view tile_digits = "0123456789abcdefghijklmnopqrstuvwxyz";

// The text for the user, when something has gone wrong.
using failure = std::optional<std::string>;

// A key stops the joining, and the output is not made.
const std::string interrupted = " *interrupted* save ";

std::string path_in(const std::string& directory, const std::string& name) {
    return directory.empty() ? name : directory + '/' + name;
}

// The data of an image as it stands, with a look for a key after each block. False after a key.
bool copy_sub_blocks(byte_reader& tile, bytes& out, keyboard& keys) {
    while (const std::size_t count = tile.read<std::uint8_t>()) {
        const std::span<const std::uint8_t> block = tile.take(std::min(count, tile.remaining()));
        // Writes the number of bytes really taken, so that count and data agree in the output even
        // when the tile ends early: with a count of 200 and 50 bytes left, 50.
        out.push_back(static_cast<std::uint8_t>(block.size()));
        append_bytes(out, block);
        if (keys.key_pressed_after(1))
            return false;
    }
    out.push_back(0);
    return true;
}

// Copies the images up to the trailer, still compressed, and drops everything else. False after a key.
bool copy_images(byte_reader& tile, point offset, bytes& out, keyboard& keys) {
    // A tile that ends before its trailer also gives true; add_tile tells the two cases apart by
    // asking failed().
    while (!tile.failed()) {
        const auto kind = tile.read<std::uint8_t>();
        if (kind == gif_trailer)
            return true;
        if (kind == gif_extension) {
            tile.take(1);
            read_gif_sub_blocks(tile);
        } else if (kind == gif_image) {
            gif_descriptor image = read_gif_descriptor(tile);
            image.place.x += offset.x;
            image.place.y += offset.y;
            append_gif_descriptor(out, image);
            if (!copy_sub_blocks(tile, out, keys))
                return false;
        }
    }
    return true;
}

// Holds references to everything it is given but the grid, so those objects must outlive it. The
// tile at {0, 0} has to be added first, as the others are compared with it and placed by its size.
class tile_joiner {
public:
    tile_joiner(extent grid, const std::string& output_name, file_replacement& output, keyboard& keys,
                host& user)
        : grid_(grid), output_name_(output_name), output_(output), keys_(keys), user_(user) {}

    // The top-left tile comes first, and gives the size and the colours. The user sees each tile begun.
    failure add_tile(const std::string& name, point place) {
        const std::optional<std::string> content = read_file(name);
        if (!content)
            return fmt::format("Can't open file {}!\n", name);
        user_.show_message(message_kind::notice,
                           fmt::format("Generating multi-image GIF file {} using\n{} X and {} Y components\n",
                                       output_name_, grid_.width, grid_.height));
        const std::string early_end = fmt::format("Process failed = early EOF on input file {}\n", name);
        byte_reader tile(bytes_of(*content));
        const gif_screen screen = read_gif_screen(tile);
        if (tile.failed() || !screen.signature.starts_with("GIF"))
            return early_end;

        if (place == point{}) {
            if (failure refusal = start_output(screen))
                return refusal;
        }
        // The top-left tile passes too, being compared with its own values.
        if (screen.size != tile_size_ || screen.colors() != tile_colors_)
            return fmt::format("File {} doesn't have the same resolution as its predecessors!\n", name);

        bytes images;
        // With tiles of 320 by 200, the one in column 2 and row 1 is shifted by 640 and 200. The
        // images are gathered in memory first, so after a key no part of this tile is written.
        if (!copy_images(tile, {place.x * tile_size_.width, place.y * tile_size_.height}, images, keys_))
            return interrupted;
        output_.write(as_text(images));
        return tile.failed() ? failure(early_end) : std::nullopt;
    }

private:
    // Works on a copy of the tile's screen: the signature and the size are changed for the output,
    // and the rest goes into the header as the tile has it.
    failure start_output(gif_screen screen) {
        tile_size_ = screen.size;
        tile_colors_ = screen.colors();
        screen.signature = "GIF87a";
        screen.size = {grid_.width * tile_size_.width, grid_.height * tile_size_.height};
        if (screen.size.width > max_gif_side || screen.size.height > max_gif_side)
            return fmt::format("A GIF file cannot be {} x {} pixels; {} is the most each way!\n",
                               screen.size.width, screen.size.height, max_gif_side);
        bytes header;
        append_gif_screen(header, screen);
        output_.write(as_text(header));
        return std::nullopt;
    }

    extent grid_;
    const std::string& output_name_;
    file_replacement& output_;
    keyboard& keys_;
    host& user_;
    extent tile_size_;
    int tile_colors_ = 0;
};

failure join_tiles(extent grid, const std::string& directory, const std::string& output_name, keyboard& keys,
                   host& user) {
    const auto is_count = [](int count) { return count >= 1 && count <= std::ssize(tile_digits); };
    if (!is_count(grid.width) || !is_count(grid.height))
        return fmt::format("There can be 1 to {} tiles each way!\n", tile_digits.size());
    file_replacement output(output_name);
    if (!output.is_open())
        return fmt::format("Cannot create output file {}!\n", output_name);

    tile_joiner joiner(grid, output_name, output, keys, user);
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            // The column comes before the row: column 10 and row 2 give frmig_a2.gif.
            const std::string name = fmt::format("frmig_{}{}.gif", tile_digits[column], tile_digits[row]);
            if (failure problem = joiner.add_tile(path_in(directory, name), {column, row}))
                return problem;
        }
    }
    // copy_images leaves out the trailers of the tiles, so the joined file gets its single one
    // here.
    output.write(as_text({&gif_trailer, 1}));
    return output.commit() ? std::nullopt : failure("Process failed = out of disk space?\n");
}

} // namespace

bool make_mig(int columns, int rows, const std::string& directory, host& user) {
    const std::string output_name = path_in(directory, "fractmig.gif");
    keyboard keys(user);
    const failure problem = join_tiles({columns, rows}, directory, output_name, keys, user);
    if (problem)
        user.show_message(message_kind::caution, *problem);
    else
        user.show_message(message_kind::notice, fmt::format("File {} has been created\n", output_name));
    return !problem;
}

} // namespace varquin
