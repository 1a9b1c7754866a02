// The file "orbits.raw", to which the option "orbitsave" has every point of an orbit written.
#pragma once

#include "image/host.h"

#include <fstream>

namespace varquin {

// The file grows with the picture. If anything has failed, the user hears of it once, at the end.
class point_file {
public:
    // One that is not `wanted` does nothing. A `continued` one keeps the points that it has.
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

    bool wanted_;
    host& user_;
    std::ofstream stream_;
};

} // namespace varquin
