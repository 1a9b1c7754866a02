#include "threed/targa_image.h"

#include "base/bytes.h"
#include "base/file_names.h"
#include "threed/output_file.h"

namespace varquin {
namespace {

constexpr std::size_t header_length = 18;
constexpr std::size_t max_id_length = 255; // of the text that may follow the header

std::string header_for(extent size) {
    constexpr std::uint8_t true_color = 2;
    bytes header(12);
    header[2] = true_color;
    append_number(header, static_cast<std::uint16_t>(size.width));
    append_number(header, static_cast<std::uint16_t>(size.height));
    header.push_back(24); // bits for a pixel
    header.push_back(0);  // the origin is the bottom left corner
    return {header.begin(), header.end()};
}

std::size_t pixel_bytes(extent size) {
    return std::size_t{3} * size.width * size.height;
}

std::size_t stated_length(std::string_view file, extent size) {
    return header_length + static_cast<std::uint8_t>(file[0]) + pixel_bytes(size);
}

std::optional<file_error> check_targa_overlay(std::string_view file, extent size) {
    const std::string ours = header_for(size);
    const auto differs = [&](std::size_t at, std::size_t count) {
        return file.substr(at, count) != ours.substr(at, count);
    };
    if (file.size() < header_length || differs(1, 2))
        return file_error::wrong_kind;
    if (differs(12, 4))
        return file_error::wrong_size;
    if (differs(16, 2) || file.size() < stated_length(file, size))
        return file_error::wrong_kind;
    return std::nullopt;
}

} // namespace

targa_image::targa_image(extent size, rgb background) : size_(size), content_(header_for(size)) {
    content_.resize(header_length + pixel_bytes(size));
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            put(x, y, background);
}

std::optional<targa_image> targa_image::read_for_overlay(const std::string& name, extent size, host& user) {
    std::optional<std::string> file;
    if (is_regular_file(name))
        file = read_file(name, header_length + max_id_length + pixel_bytes(size));
    if (const std::optional<file_error> error =
            file ? check_targa_overlay(*file, size) : file_error::cannot_open) {
        report_3d_file_error(user, name, *error);
        return std::nullopt;
    }
    file->resize(stated_length(*file, size));
    return targa_image(size, std::move(*file));
}

} // namespace varquin
