// What a driver needs to know of an orbit type: where its point starts, how it moves, and how it is shown.
#pragma once

#include "orbits/fixed_real.h"

#include <cstdint>
#include <functional>

namespace varquin {

template <class Real>
struct orbit_point {
    Real x{};
    Real y{};
    Real z{};

    // The KAM torus is a family of orbits: how far the present one has come, and the value that it began
    // with.
    std::int32_t kam_point_count = 0;
    Real kam_orbit_value{};
};

template <class Real>
struct orbit_plan {
    // Moves the point on; true when the orbit has ended.
    std::function<bool(orbit_point<Real>&)> orbit_routine;
    orbit_point<Real> orbit_start = {1, 1, 1};
    bool orbit_connect = false; // successive points are joined by lines

    // For a flat picture.
    bool shows_z_upwards = false; // in place of y
    bool counts_hits = false;     // a pixel's colour is the number of its visits

    // For a picture in space: so many first points are not drawn, and only serve to centre the view.
    int orbit_skip_points = 100;
};

// What one point counts as for `keyboard::key_pressed_after`. It allows for a long line or a slow step.
constexpr int work_per_point = 16;

} // namespace varquin
