// An uncompressed 24-bit Targa file, seen in the memory that holds it as it is stored.
#pragma once

#include "image/colors.h"
#include "image/geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varquin {

enum class file_error;

constexpr std::size_t targa_header_length = 18;

// The header of a new file. The pixels follow it, bottom row first.
std::string targa_header(extent size);

// The length of a file of this size whose header is followed by `id_length` bytes of text.
std::size_t targa_file_length(extent size, std::size_t id_length = 0);

// What is wrong with the header of a file that is to be drawn over, which must have this size and our own
// layout. The header and its text must be there; the pixels are not looked at.
std::optional<file_error> overlay_header_error(std::string_view file_start, extent size);

class targa_image {
public:
    // The content is the whole file, and outlives this view.
    targa_image(extent size, std::span<char> content) : size_(size), content_(content) {}

    // The pixel must be inside the image.
    rgb get(int x, int y) const {
        const auto byte = [&, at = offset_of(x, y)](int i) {
            return static_cast<std::uint8_t>(content_[at + i]);
        };
        return {byte(2), byte(1), byte(0)};
    }

    void put(int x, int y, rgb color) {
        char* pixel = &content_[offset_of(x, y)];
        pixel[0] = static_cast<char>(color.blue);
        pixel[1] = static_cast<char>(color.green);
        pixel[2] = static_cast<char>(color.red);
    }

private:
    // The pixels end the file, bottom row first.
    std::size_t offset_of(int x, int y) const {
        return content_.size() - 3 * (static_cast<std::size_t>(y + 1) * size_.width - x);
    }

    extent size_;
    std::span<char> content_;
};

} // namespace varquin
