/*
 * Sends the points of an orbit to one of two outputs, picked once by the constructor: a
 * replacement file that counts only when committed, or a stream that appends to the earlier file.
 * write_line uses whichever is open, and the destructor runs finish and reports its failure.
 */
#include "orbits/point_file.h"

#include "base/file_names.h"

#include <fmt/core.h>

#include <filesystem>

namespace varquin {
namespace {

constexpr const char* file_name = "orbits.raw";

} // namespace

point_file::point_file(bool wanted, host& user, bool continued) : wanted_(wanted), user_(user) {
    if (!wanted)
        return;
    std::error_code no_file;
    earlier_length_ = continued ? std::filesystem::file_size(file_name, no_file) : 0;
    // A missing or empty file is started afresh, so that it gets its heading line. The error is
    // tested because file_size returns a huge number on failure.
    if (continued && !no_file && earlier_length_ > 0) {
        continued_file_ = std::fopen(file_name, "ab");
        return;
    }
    new_file_.emplace(file_name);
    new_file_->write("pointlist x y z color\n");
}

point_file::~point_file() {
    if (wanted_ && !finish())
        user_.show_message(message_kind::caution, fmt::format("Cannot write to \"{}\".", file_name));
}

void point_file::write_line(double x, double y, double z) {
    const std::string line = fmt::format("{:g} {:g} {:g} 15\n", x, y, z);
    if (new_file_)
        new_file_->write(line);
    else if (continued_file_)
        std::fwrite(line.data(), 1, line.size(), continued_file_);
}

bool point_file::finish() {
    if (new_file_)
        return new_file_->commit();
    if (!continued_file_)
        return false;
    const bool written = std::fflush(continued_file_) == 0 && !std::ferror(continued_file_);
    // Closed even when the flush failed, and before the file is cut back to its earlier length.
    const bool closed = std::fclose(continued_file_) == 0;
    if (written && closed)
        return true;
    // Part of a line, or of the points, would be worse than none of them.
    std::error_code ignored;
    std::filesystem::resize_file(file_name, earlier_length_, ignored);
    return false;
}

} // namespace varquin
