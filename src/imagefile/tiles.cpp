#include "imagefile/tiles.h"

#include "base/files.h"
#include "imagefile/gif_format.h"

#include <fmt/core.h>

namespace varquin {
namespace {

constexpr std::string_view tile_digits = "0123456789abcdefghijklmnopqrstuvwxyz";

// The text for the user, when something has gone wrong.
using failure = std::optional<std::string>;

std::string path_in(const std::string& directory, const std::string& name) {
    return directory.empty() ? name : directory + '/' + name;
}

// Copies the images up to the trailer, still compressed, and drops everything else.
void copy_images(byte_reader& tile, point offset, bytes& out) {
    while (!tile.failed()) {
        const auto kind = tile.read<std::uint8_t>();
        if (kind == gif_trailer)
            return;
        if (kind == gif_extension) {
            tile.take(1);
            read_gif_sub_blocks(tile);
        } else if (kind == gif_image) {
            gif_descriptor image = read_gif_descriptor(tile);
            image.place.x += offset.x;
            image.place.y += offset.y;
            append_gif_descriptor(out, image);
            append_gif_sub_blocks(out, read_gif_sub_blocks(tile));
        }
    }
}

class tile_joiner {
public:
    tile_joiner(extent grid, file_replacement& output) : grid_(grid), output_(output) {}

    // The top-left tile comes first, and gives the size and the colours.
    failure add_tile(const std::string& name, point place) {
        const std::optional<std::string> content = read_file(name);
        if (!content)
            return fmt::format("Can't open file {}!\n", name);
        const std::string early_end = fmt::format("Process failed = early EOF on input file {}\n", name);
        byte_reader tile(bytes_of(*content));
        const gif_screen screen = read_gif_screen(tile);
        if (tile.failed() || !screen.signature.starts_with("GIF"))
            return early_end;

        if (place == point{}) {
            if (failure refusal = start_output(screen))
                return refusal;
        }
        if (screen.size != tile_size_ || screen.colors() != tile_colors_)
            return fmt::format("File {} doesn't have the same resolution as its predecessors!\n", name);

        bytes images;
        copy_images(tile, {place.x * tile_size_.width, place.y * tile_size_.height}, images);
        output_.write(as_text(images));
        return tile.failed() ? failure(early_end) : std::nullopt;
    }

private:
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
    file_replacement& output_;
    extent tile_size_;
    int tile_colors_ = 0;
};

failure join_tiles(extent grid, const std::string& directory, const std::string& output_name, host& user) {
    const auto is_count = [](int count) { return count >= 1 && count <= std::ssize(tile_digits); };
    if (!is_count(grid.width) || !is_count(grid.height))
        return fmt::format("There can be 1 to {} tiles each way!\n", tile_digits.size());
    file_replacement output(output_name);
    if (!output.is_open())
        return fmt::format("Cannot create output file {}!\n", output_name);

    tile_joiner joiner(grid, output);
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            const std::string name = fmt::format("frmig_{}{}.gif", tile_digits[column], tile_digits[row]);
            if (failure problem = joiner.add_tile(path_in(directory, name), {column, row}))
                return problem;
            user.show_message(
                message_kind::notice,
                fmt::format("Generating multi-image GIF file {} using\n{} X and {} Y components\n",
                            output_name, grid.width, grid.height));
        }
    }
    output.write(as_text({&gif_trailer, 1}));
    return output.commit() ? std::nullopt : failure("Process failed = out of disk space?\n");
}

} // namespace

bool make_mig(int columns, int rows, const std::string& directory, host& user) {
    const std::string output_name = path_in(directory, "fractmig.gif");
    const failure problem = join_tiles({columns, rows}, directory, output_name, user);
    if (problem)
        user.show_message(message_kind::caution, *problem);
    else
        user.show_message(message_kind::notice, fmt::format("File {} has been created\n", output_name));
    return !problem;
}

} // namespace varquin
