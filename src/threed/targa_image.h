// An uncompressed 24-bit Targa file, held in memory as it is stored.
#pragma once

#include "image/colors.h"
#include "image/geometry.h"
#include "image/host.h"

#include <optional>
#include <string>

namespace varquin {

class targa_image {
public:
    targa_image(extent size, rgb background);

    // A file to draw over. Nothing, after telling the user why, unless it has this size and our own layout.
    static std::optional<targa_image> read_for_overlay(const std::string& name, extent size, host& user);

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

    std::string_view file_content() const { return content_; }

private:
    targa_image(extent size, std::string content) : size_(size), content_(std::move(content)) {}

    // The pixels end the file, bottom row first.
    std::size_t offset_of(int x, int y) const {
        return content_.size() - 3 * (static_cast<std::size_t>(y + 1) * size_.width - x);
    }

    extent size_;
    std::string content_;
};

} // namespace varquin
