/*
 * Builds the 18-byte header of a new Targa file, works out how long such a file is, and tests an
 * existing header against a freshly built one. The test skips byte 0, the length of the text, and
 * bytes 3 to 11.
 */
#include "threed/targa_image.h"

#include "base/bytes.h"
#include "threed/output_file.h"

namespace varquin {

std::string targa_header(extent size) {
    constexpr std::uint8_t true_color = 2;
    bytes header(12);
    header[2] = true_color;
    append_number(header, static_cast<std::uint16_t>(size.width));
    append_number(header, static_cast<std::uint16_t>(size.height));
    header.push_back(24); // bits for a pixel
    header.push_back(0);  // the origin is the bottom left corner
    return {header.begin(), header.end()};
}

std::size_t targa_file_length(extent size, std::size_t id_length) {
    // Starting with a size_t keeps the whole product out of int arithmetic.
    return targa_header_length + id_length + std::size_t{3} * size.width * size.height;
}

std::optional<file_error> overlay_header_error(std::string_view file_start, extent size) {
    const std::string ours = targa_header(size);
    const auto differs = [&](std::size_t at, std::size_t count) {
        return file_start.substr(at, count) != ours.substr(at, count);
    };
    if (file_start.size() < targa_header_length || differs(1, 2))
        return file_error::wrong_kind;
    if (differs(12, 4))
        return file_error::wrong_size;
    // The text must be there in full: a first byte of 10 asks for at least 28 bytes.
    if (differs(16, 2) || file_start.size() < targa_header_length + static_cast<std::uint8_t>(file_start[0]))
        return file_error::wrong_kind;
    return std::nullopt;
}

} // namespace varquin
