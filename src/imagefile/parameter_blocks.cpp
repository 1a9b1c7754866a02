/*
 * Writes the parameters of an image as a chain of GIF extension blocks, and gets them back from a
 * GIF or Targa file. Writing puts the optional blocks first and the record last, with the length
 * of the whole chain stored in the record. Reading goes the other way: it looks for the record
 * near the end of a GIF, steps back to the head of its block, and uses the length to walk the
 * chain from its start. A GIF without a record still gives a result, with a made-up record; a
 * Targa file without one gives nothing.
 */
#include "imagefile/parameter_blocks.h"

#include "base/text.h"
#include "settings/definition_kind.h"
#include "settings/view.h"

#include <fmt/core.h>

namespace varquin {
namespace {

enum class block_number { record = 1, resume_data = 2, item_name = 3, ranges = 4 };

// An application extension, whose identifier ends with the three digits of the block's number.
constexpr std::string_view block_start = "!\xff\013quilvern";
// The start is 11 bytes, the third of which, octal 013, counts the 11 bytes of identifier after
// it: 8 letters and 3 digits. The whole header is thus 14 bytes.
constexpr std::size_t block_header_size = block_start.size() + 3;

constexpr std::size_t item_name_size = 40;
constexpr std::size_t targa_header_size = 18;

// In the list of ranges, the word that announces a striped band.
constexpr std::uint16_t stripe_mark = 0xffff;

// The bytes that a block takes in the file: header, data, a count byte for each sub-block of up to
// 255 bytes, and the terminator. For 256 bytes of data that is 14 + 256 + 2 + 1 = 273.
constexpr std::size_t extension_block_length(std::size_t data_size) {
    return block_header_size + data_size + (data_size + 254) / 255 + 1;
}

void put_extension_block(bytes& out, block_number number, byte_span data) {
    append_bytes(out, bytes_of(fmt::format("{}{:03}", block_start, static_cast<int>(number))));
    append_gif_sub_blocks(out, data);
}

// Gives exactly 40 bytes: a longer name is cut to 39 characters, a shorter one is filled up with
// zeros, and the last byte is zero in both cases.
bytes pack_item_name(std::string name) {
    name.resize(item_name_size - 1);
    name.push_back('\0');
    return {name.begin(), name.end()};
}

std::string unpack_item_name(byte_span data) {
    const std::string_view field = as_text(data).substr(0, item_name_size);
    return std::string(field.substr(0, field.find('\0')));
}

// Each value becomes a 16-bit word. A negative one turns into the mark, and one above 65534 is
// lowered to 65534, so that it cannot be read back as the mark.
bytes pack_ranges(const std::vector<int>& ranges) {
    bytes data;
    for (const int value : ranges)
        append_number<std::uint16_t>(data, value < 0 ? stripe_mark : std::min(value, stripe_mark - 1));
    return data;
}

// Whether the block keeps each limit as it is, rather than the highest one below the mark.
bool holds_ranges(const std::vector<int>& ranges) {
    return std::ranges::all_of(ranges, [](int value) { return value < stripe_mark; });
}

std::vector<int> unpack_ranges(byte_span data) {
    std::vector<int> ranges;
    for (byte_reader reader(data); reader.remaining() >= sizeof stripe_mark;) {
        const auto word = reader.read<std::uint16_t>();
        ranges.push_back(word == stripe_mark ? -1 : word);
    }
    return ranges;
}

// Callers subtract a distance from the file size without a check. With a file of 100 bytes and a
// distance of 180 the result wraps round to a huge position, which the first test turns down
// before subspan is reached.
bool record_starts_at(byte_span file, std::size_t position) {
    return position <= file.size() && as_text(file.subspan(position)).starts_with(fractal_info_signature);
}

// The records of earlier versions are shorter.
bytes record_at(byte_span file, std::size_t position) {
    const byte_span record = file.subspan(position, std::min(fractal_info_size, file.size() - position));
    return {record.begin(), record.end()};
}

// Where we put the record, or else anywhere near the end.
std::optional<std::size_t> find_record(byte_span file) {
    constexpr std::size_t usual_distance = fractal_info_size + 3; // a count byte, the terminator, the trailer
    if (record_starts_at(file, file.size() - usual_distance))
        return file.size() - usual_distance;
    // Tries the distances 81 to 1080 from the end in stretches of 100, the nearest stretch first,
    // but each from its far side: 180 down to 81, then 280 down to 181.
    for (std::size_t stretch = 180; stretch <= 1080; stretch += 100) {
        for (std::size_t distance = stretch; distance > stretch - 100; --distance) {
            if (record_starts_at(file, file.size() - distance))
                return file.size() - distance;
        }
    }
    return std::nullopt;
}

struct parameter_block {
    block_number number;
    bytes data;
};

std::optional<parameter_block> read_block(byte_reader& reader) {
    const std::string_view header = as_text(reader.take(block_header_size));
    if (!header.starts_with(block_start))
        return std::nullopt;
    // Digits that are no number give 0, which matches no enumerator, so walk_blocks passes over
    // the block.
    const int number = parse_int(header.substr(block_start.size())).value_or(0);
    return parameter_block{static_cast<block_number>(number), read_gif_sub_blocks(reader)};
}

// The record's block is the last of a chain, and the record says how long the chain is. Damage ends the walk.
void walk_blocks(byte_span file, std::size_t record_position, image_parameters& found) {
    if (record_position <= block_header_size)
        return;
    // The 14 bytes of the header and one count byte come before the record's data, so a record at
    // 1000 has its block at 985. The test above keeps the subtraction from wrapping.
    byte_reader reader(file.subspan(record_position - block_header_size - 1));
    std::optional<parameter_block> block = read_block(reader);
    if (!block || block->number != block_number::record)
        return;
    // The copy from record_at is a plain stretch of the file, with any count byte between
    // sub-blocks still in it. This one is joined from the sub-blocks, so it replaces that copy
    // before the length is read.
    found.record = std::move(block->data);

    const byte_span up_to_chain_end = file.first(file.size() - reader.remaining());
    const auto chain_length = static_cast<std::size_t>(from_file_form(found.record).extension_length);
    // The cast has made a huge number of a negative length, which is turned down here too.
    if (chain_length > up_to_chain_end.size())
        return;
    reader = byte_reader(up_to_chain_end.last(chain_length));
    while ((block = read_block(reader)) && block->number != block_number::record) {
        if (block->number == block_number::resume_data)
            found.resume_data = std::move(block->data);
        else if (block->number == block_number::item_name)
            found.item_name = unpack_item_name(block->data);
        else if (block->number == block_number::ranges)
            found.ranges = unpack_ranges(block->data);
    }
}

// A picture from another program passes as a plasma, which cannot be zoomed.
bytes default_record() {
    fractal_info info{.version = 0};
    info.settings.iteration.fractal_type = fractal_id::plasma;
    info.settings.iteration.maxiter = 150;
    info.settings.view = upright_view(-1, 1, -1, 1);
    return to_file_form(info);
}

image_parameters locate_in_gif(byte_span file) {
    image_parameters found;
    byte_reader reader(file);
    found.size = read_gif_screen(reader).size;

    const std::optional<std::size_t> position = find_record(file);
    found.lacks_fractal_info = !position;
    found.record = position ? record_at(file, *position) : default_record();
    if (position && from_file_form(found.record).version > 3)
        walk_blocks(file, *position, found);
    return found;
}

std::optional<image_parameters> locate_in_targa(byte_span file) {
    if (file.size() < targa_header_size + fractal_info_size || !record_starts_at(file, targa_header_size))
        return std::nullopt;
    image_parameters found;
    byte_reader size_fields(file.subspan(12));
    // Braces evaluate from left to right, so the width is read before the height.
    found.size = {size_fields.read<std::uint16_t>(), size_fields.read<std::uint16_t>()};
    found.record = record_at(file, targa_header_size);
    return from_file_form(found.record).canvas_size == found.size ? std::optional(found) : std::nullopt;
}

} // namespace

void append_parameter_blocks(bytes& out, fractal_info info, byte_span resume_data) {
    user_settings& settings = info.settings;
    // The rows that a later run adds are made with the settings that the file gives, which must then be
    // those of the rows that are there.
    if (info.calc_state == image_status::resumable &&
        !(holds_limits(info) && holds_ranges(settings.coloring.ranges)))
        info.calc_state = image_status::not_resumable;
    const std::size_t start = out.size();
    if (info.calc_state == image_status::resumable && !resume_data.empty())
        put_extension_block(out, block_number::resume_data, resume_data);
    if (const auto kind = definition_kind_of(settings.iteration.fractal_type))
        put_extension_block(out, block_number::item_name,
                            pack_item_name(definition_of(settings, *kind).name));
    if (info.image_3d_mode == 0 && !settings.coloring.ranges.empty())
        put_extension_block(out, block_number::ranges, pack_ranges(settings.coloring.ranges));

    // The length lies inside the record, so the record's own block must be reckoned in before it
    // is written. A name block in front adds 14 + 40 + 1 + 1 = 56 bytes.
    info.extension_length = static_cast<int>(out.size() - start + extension_block_length(fractal_info_size));
    put_extension_block(out, block_number::record, to_file_form(info));
}

std::optional<image_parameters> locate_fractal_info(byte_span file) {
    const bool is_gif = as_text(file).starts_with("GIF") || as_text(file).starts_with("gif");
    std::optional<image_parameters> found = is_gif ? locate_in_gif(file) : locate_in_targa(file);
    if (!found)
        return std::nullopt;
    found->is_16bit = from_file_form(found->record).settings.coloring.potential_16bit;
    // The file gives twice the width of a 16-bit image: 1600 there means 800. A width of 1 becomes
    // 0, and the test below then gives nothing.
    if (found->is_16bit)
        found->size.width /= 2;
    return found->size.width > 0 && found->size.height > 0 ? found : std::nullopt;
}

} // namespace varquin
