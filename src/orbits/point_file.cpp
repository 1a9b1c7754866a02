#include "orbits/point_file.h"

#include <fmt/core.h>

namespace varquin {
namespace {

constexpr const char* file_name = "orbits.raw";

} // namespace

point_file::point_file(bool wanted, host& user, bool continued) : wanted_(wanted), user_(user) {
    if (!wanted)
        return;
    stream_.open(file_name, continued ? std::ios::app | std::ios::ate : std::ios::trunc);
    if (!continued || stream_.tellp() == 0)
        stream_ << "pointlist x y z color\n";
}

point_file::~point_file() {
    if (!wanted_)
        return;
    stream_.close();
    if (!stream_)
        user_.show_message(message_kind::caution, fmt::format("Cannot write to \"{}\".", file_name));
}

void point_file::write_line(double x, double y, double z) {
    if (stream_)
        stream_ << fmt::format("{:g} {:g} {:g} 15\n", x, y, z);
}

} // namespace varquin
