// What the set-up derives from the user's settings for one image.
#pragma once

#include "base/fixed_point.h"
#include "engine/coordinate_tables.h"
#include "engine/fractal_type_row.h"
#include "image/geometry.h"
#include "settings/user_settings.h"

#include <optional>

namespace varquin {

struct inversion_circle {
    double inversion_radius = 0;
    complex_double inversion_center;
};

struct image_constants {
    fractal_id fractal_type = fractal_id::mandel;
    int image_width = 0;
    int image_height = 0;
    int num_colors = 256;

    bool use_float = true;     // the arithmetic asked for, or fallen back on
    bool integer_math = false; // the type's row computes in fixed point
    int fixed_shift = 16;

    view_corners corners;
    coordinate_tables grid;
    std::optional<inversion_circle> inversion;
    double min_step = 0; // the smallest distance between neighbouring pixels

    int maxiter = 0;
    double bailout_limit = 0; // on |z|^2
    double bailout_root = 0;
    scan_mode calc_mode = scan_mode::solid_guessing;
    int periodicity_check = 1;
    double closeness = 0; // how near an orbit must come to an earlier point to count as a cycle
    int distance_estimator = 0;
    bool potential_active = false;

    complex_double complex_param1;
    complex_double complex_param2;
    int int_exponent = 0; // parameter 3 as a whole number
    std::array<complex_function, 4> fn_routines{};
    orbit_start use_initorbit = orbit_start::standard;
    complex_double initial_orbit_point;
    bool starts_at_parameter = false; // the bof60 and bof61 colourings follow the orbit from its very start

    fixed bailout_limit_fixed = 0;
    fixed bailout_root_fixed = 0;

    int color_mask() const { return num_colors - 1; }
    double fixed_one() const { return 1 << fixed_shift; }

    // The point of a pixel, inverted when an inversion is on.
    complex_double pixel_point(point pixel) const {
        const complex_double z = grid.point_of(pixel);
        return inversion ? invert_pixel_float(z) : z;
    }

    void set_bailout_limit(double limit);

    // Brings `closeness` in line with `periodicity_check`.
    void remake_closeness();

private:
    complex_double invert_pixel_float(complex_double z) const;
};

// A colour beyond the number of colours wraps round without ever becoming 0. A negative one is 0.
inline int fold_color(int color, int num_colors) {
    if (color < num_colors)
        return std::max(color, 0);
    return num_colors < 16 ? color & (num_colors - 1) : (color - 1) % (num_colors - 1) + 1;
}

} // namespace varquin
