// The file "orbits.raw", to which the option "orbitsave" has every point of an orbit written.
#pragma once

#include "base/files.h"
#include "image/host.h"

#include <cstdio>
#include <optional>

namespace varquin {

// The points of a new picture take the place of the earlier file when the picture ends, stopped or not; a
// continued picture adds its points to the file. If anything has failed, the user hears of it once, at the
// end, and the file is as it was before.
class point_file {
public:
    // One that is not `wanted` does nothing.
    point_file(bool wanted, host& user, bool continued = false);
    ~point_file();
    point_file(const point_file&) = delete;
    point_file& operator=(const point_file&) = delete;

    template <class Real>
    void write(Real x, Real y, Real z = {}) {
        if (wanted_)
            write_line(static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
    }

private:
    void write_line(double x, double y, double z);
    bool finish();

    bool wanted_;
    host& user_;
    std::optional<file_replacement> new_file_;
    std::FILE* continued_file_ = nullptr;
    std::uintmax_t earlier_length_ = 0; // of the continued file
};

} // namespace varquin
