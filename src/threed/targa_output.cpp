/*
 * Prepares the memory of a Targa file before a pass draws into it, and completes or gives up the
 * file afterwards. A start chooses the ground (plain background, an existing file, or the ground
 * kept for the right eye), and start_file maps the output, copies the header and fills the rows.
 * Only then does image() give something to draw on, until finish or stop ends it. For a photo pair
 * the left eye must be started first, since its start saves the ground that the right eye's file
 * is copied from.
 */
#include "threed/targa_output.h"

#include "base/file_names.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace varquin {
namespace {

std::size_t row_bytes(extent size) {
    return std::size_t{3} * size.width;
}

} // namespace

bool targa_output::start(stereo_eye eye, extent size) {
    const three_d_output& output = settings_.output;
    // A file that is still open is kept as it is, so a second eye can draw over the first one's
    // pixels.
    if (!output.targa_out || file_)
        return true;
    if (eye == stereo_eye::right) {
        const std::string_view ground = right_eye_ground_;
        // What comes before the pixels is the header and any text. For a 4 by 2 image the pixels
        // take 24 bytes, so a ground of 47 bytes has a header part of 23: 18 bytes and 5 of text.
        const std::size_t header_length = ground.size() - row_bytes(size) * size.height;
        return start_file(next_unused_name(), size, ground.substr(0, header_length),
                          [&](std::span<char> row, int y) {
                              std::memcpy(row.data(), &ground[header_length + y * row.size()], row.size());
                          });
    }

    if (!(output.targa_overlay ? start_overlay(size) : start_blank(size)))
        return false;
    if (settings_.three_d.stereo != stereo_mode::photo)
        return true;
    const std::size_t header_length = content_.size() - row_bytes(size) * size.height;
    right_eye_ground_.reserve(content_.size());
    right_eye_ground_.assign(content_.data(), header_length);
    // The ground must be copied now, while nothing has been drawn into the mapped file. A key
    // during the copying gives up the file through stop().
    return each_row(size,
                    [&](int y) {
                        right_eye_ground_.append(&content_[header_length + y * row_bytes(size)],
                                                 row_bytes(size));
                    }) ||
           stop();
}

bool targa_output::finish(bool drawing_complete) {
    if (!file_)
        return true;
    // The image and the span refer to the file's mapped memory, so they are dropped before the
    // file is finished.
    image_.reset();
    content_ = {};
    const bool written = file_->finish(drawing_complete);
    file_.reset();
    return written;
}

bool targa_output::start_file(const std::string& name, extent size, std::string_view header,
                              const row_filler& fill) {
    file_.emplace(name, user_);
    content_ = file_->map(header.size() + row_bytes(size) * size.height);
    // An empty span means that the mapping failed, as the header alone would make it longer.
    if (content_.empty())
        return stop();
    std::ranges::copy(header, content_.begin());
    const std::span<char> pixels = content_.subspan(header.size());
    if (!each_row(size, [&](int y) { fill(pixels.subspan(y * row_bytes(size), row_bytes(size)), y); }))
        return stop();
    // Set last, so image() stays null until each row has its ground.
    image_.emplace(size, content_);
    return true;
}

bool targa_output::start_blank(extent size) {
    three_d_output& output = settings_.output;
    // The name goes back into the settings, where next_unused_name() later starts from it.
    output.lightname = unique_output_name(output.lightname, ".tga", settings_.program.overwrite);
    const rgb background = settings_.three_d.background;
    // One row of background in the file's order of blue, green, red; it is copied into each row of
    // the image.
    std::string row;
    for (int x = 0; x < size.width; ++x)
        row += {static_cast<char>(background.blue), static_cast<char>(background.green),
                static_cast<char>(background.red)};
    return start_file(output.lightname, size, targa_header(size),
                      [&](std::span<char> to, int) { std::ranges::copy(row, to.begin()); });
}

bool targa_output::start_overlay(extent size) {
    const std::string& name = settings_.output.lightname;
    std::ifstream source;
    if (is_regular_file(name))
        source.open(name, std::ios::binary);
    if (!source.is_open()) {
        report_3d_file_error(user_, name, file_error::cannot_open);
        return false;
    }

    // The header, and the text that may follow it.
    std::string header(targa_header_length, '\0');
    source.read(header.data(), std::ssize(header));
    // A short file leaves a short header, which overlay_header_error then rejects. Text that is
    // cut off is caught in the same way, as the header is smaller than its first byte promises.
    header.resize(source.gcount());
    if (header.size() == targa_header_length) {
        std::string text(static_cast<std::uint8_t>(header[0]), '\0');
        source.read(text.data(), std::ssize(text));
        header.append(text, 0, source.gcount());
    }
    std::error_code no_size;
    const std::uintmax_t length = std::filesystem::file_size(name, no_size);
    std::optional<file_error> error = overlay_header_error(header, size);
    // A longer file is accepted, and whatever follows the pixels is not copied.
    if (!error && (no_size || length < targa_file_length(size, header.size() - targa_header_length)))
        error = file_error::wrong_kind;
    if (error) {
        report_3d_file_error(user_, name, *error);
        return false;
    }

    // While debugging, the result of an overlay is put beside the original.
    const bool keeps_original = settings_.program.debug != debug_mode::none;
    // The source stands at the first pixel byte after the reads above. The filler can ignore the
    // row's index because each_row goes through the rows in order.
    if (!start_file(keeps_original ? next_unused_name() : name, size, header,
                    [&](std::span<char> row, int) { source.read(row.data(), std::ssize(row)); }))
        return false;
    // A read that came up short has put the stream into a failed state, even though the length
    // looked right before.
    if (source)
        return true;
    report_3d_file_error(user_, name, file_error::wrong_kind);
    return stop();
}

// The rows of a file's pixels, with a look for a key after each.
bool targa_output::each_row(extent size, const std::function<void(int)>& visit) {
    for (int y = 0; y < size.height; ++y) {
        visit(y);
        // A key after the last row also counts as an interruption.
        if (keys_.key_pressed_after(size.width))
            return false;
    }
    return true;
}

// Lets go of the views before the file whose memory they show. The constant result lets callers
// give up and report failure in one statement.
bool targa_output::stop() {
    image_.reset();
    content_ = {};
    file_.reset();
    return false;
}

// Passes false whatever the user's overwrite setting is, because this name is for a file beside
// the one called lightname.
std::string targa_output::next_unused_name() const {
    return unique_output_name(settings_.output.lightname, "", false);
}

} // namespace varquin
