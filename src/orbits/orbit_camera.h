// How one eye sees an orbit in space: rotated, centred by the extent of its first points, and in perspective.
#pragma once

#include "orbits/orbit_plan.h"
#include "orbits/orbit_screen.h"
#include "threed/eye_plotter.h"
#include "threed/matrix.h"

namespace varquin {

// The box round the first points of the rotated orbit.
class orbit_extent {
public:
    // A coordinate that lowers the minimum is not tried for the maximum.
    void learn(vector3 view);

    vector3 minima() const { return {x_.low, y_.low, z_.low}; }
    vector3 maxima() const { return {x_.maximum(), y_.maximum(), z_.maximum()}; }

private:
    struct interval {
        double low = HUGE_VAL;
        std::optional<double> first;
        std::optional<double> high;

        void learn(double value);
        double maximum() const { return high.value_or(first.value_or(0)); }
    };

    interval x_, y_, z_;
};

// The overloads compute in the arithmetic of the point.
class orbit_camera {
public:
    orbit_camera(const user_settings& settings, const image_constants& image, const eye_offsets& offsets);

    // Before `center_on`: the point as the eye sees it without perspective.
    vector3 rotated(const orbit_point<double>& p) const;
    vector3 rotated(const orbit_point<fixed_real>& p) const;

    // Puts the middle of the box on the z axis and its greatest z in the picture plane. The viewer stands
    // "perspective" percent of the box's depth from that.
    void center_on(const orbit_extent& box);

    // After `center_on`.
    landing place(const orbit_point<double>& p, const orbit_screen<double>& screen) const;
    landing place(const orbit_point<fixed_real>& p, const orbit_screen<fixed_real>& screen) const;

private:
    vector3_fixed transformed(const orbit_point<fixed_real>& p, bool& math_overflow) const;

    int perspective_;
    bool float_perspective_;
    vector3 eye_shift_;
    point adjust_;
    matrix matrix_ = identity_matrix();
    matrix_fixed matrix_fixed_;
    vector3 view_vector_;
};

} // namespace varquin
