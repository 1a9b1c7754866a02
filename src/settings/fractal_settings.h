// The settings that describe a fractal image. Each member initialiser is the default, and "reset" returns
// every struct of this file to them.
#pragma once

#include "base/complex.h"
#include "base/functions.h"
#include "settings/fractal_id.h"

#include <array>
#include <optional>
#include <vector>

namespace varquin {

// The image's place in the complex plane, where y grows upwards. (xmin, ymax) is the top-left corner,
// (xmax, ymin) the bottom-right one and (x3rd, y3rd) the bottom-left one, which lets the view be rotated,
// skewed or mirrored.
struct view_corners {
    double corner_xmin = -2.5;
    double corner_xmax = 1.5;
    double corner_ymin = -1.5;
    double corner_ymax = 1.5;
    double corner_x3rd = -2.5;
    double corner_y3rd = -1.5;

    bool operator==(const view_corners&) const = default;
};

enum class scan_mode : char {
    one_pass = '1',
    two_pass = '2',
    solid_guessing = 'g',
    boundary_tracing = 'b',
    tesseral = 't'
};

// The `_no_params` codes hold only while the type's parameters are 0.
enum class symmetry_code {
    none = 0,
    x_axis = 1,
    y_axis = 2,
    xy_axes = 3,
    origin = 4,
    pi = 5,
    x_axis_no_real = 6, // while parameter 1 is 0
    x_axis_no_params = -1,
    y_axis_no_params = -2,
    xy_axes_no_params = -3,
    origin_no_params = -4,
    pi_no_params = -5,
    x_axis_no_imag = -6, // while parameter 2 is 0
    no_plot = 99,
    from_formula = 100,
    not_forced = 999,  // as a setting: use the type's own symmetry
    record_type = 1000 // as a setting: use the type's own, and force it from then on
};

enum class orbit_start { standard = 0, given_point = 1, pixel = 2 };

// An inversion value that the engine is to choose from the view.
constexpr double automatic_inversion = -123456.789;

using type_params = std::array<double, 10>;

struct iteration_settings {
    fractal_id fractal_type = fractal_id::mandel;
    type_params params{};
    fn_slots fn_index = default_fn_index;
    int formula_max_fn = 0; // the highest fnN of the formula that was compiled last

    int maxiter = 127;
    int bailout = 0; // 0 stands for the type's own
    bool float_flag = true;
    scan_mode passes = scan_mode::solid_guessing;
    int periodicity = 1; // 0 is off, each step above 1 halves the tolerance, and below 0 cycles are shown
    int finattract = 0;  // above 0 looks for finite attractors, below 0 also colours by their phase
    symmetry_code symmetry = symmetry_code::not_forced;

    orbit_start use_initorbit = orbit_start::standard;
    complex_double initial_orbit_point;

    int invert_values_set = 0; // how many of the three values were given
    double invert_radius = 0;  // 0 is off
    double invert_center_x = 0;
    double invert_center_y = 0;

    bool operator==(const iteration_settings&) const = default;
};

// These two hold a colour (0 or more) or one of the named methods.
enum class inside_coloring {
    maxiter = -1,
    zmag = -59,
    bof60 = -60,
    bof61 = -61,
    epsilon_cross = -100,
    star_trail = -101,
    period = -102
};
enum class outside_coloring { iter = -1, real = -2, imag = -3, mult = -4, summ = -5 };

// The colour, when the setting is one.
template <class Coloring>
constexpr std::optional<int> plain_color(Coloring coloring) {
    const int code = static_cast<int>(coloring);
    return code >= 0 ? std::optional(code) : std::nullopt;
}

// Whether the colour depends on where the orbit escaped to.
constexpr bool uses_escape_point(outside_coloring outside) {
    return outside <= outside_coloring::real && outside >= outside_coloring::summ;
}

constexpr int default_distest_width = 71;

struct coloring_settings {
    inside_coloring inside{1};
    outside_coloring outside = outside_coloring::iter;
    int fillcolor = -1; // of the areas that tracing and tesseral fill; -1 is their own colour
    int biomorph = -1;  // -1 is off

    int decomp = 0; // number of sectors
    int decomp_bailout = 0;

    int distest = 0;
    int distest_width = default_distest_width;

    double potential_max_color = 0; // 0 is off
    double potential_slope = 0;
    double potential_bailout = 0;
    bool potential_16bit = false;

    int logmap = 0;

    // The last iteration count of each band. A striped band is -1, the stripe width and the count.
    std::vector<int> ranges;

    bool operator==(const coloring_settings&) const = default;
};

enum class julibrot_mode { monocular = 0, left_eye = 1, right_eye = 2, red_blue = 3 };

constexpr std::array<std::string_view, 4> juli3Doptions = {"monocular", "lefteye", "righteye", "red-blue"};

struct julibrot_settings {
    fractal_id julibrot_orbit_type = fractal_id::julia;
    double julibrot_x_from = -0.83;
    double julibrot_x_to = -0.83;
    double julibrot_y_from = 0.25;
    double julibrot_y_to = -0.25;
    int julibrot_z_pixels = 128;
    double julibrot_origin = 8;
    double julibrot_depth = 8;
    double julibrot_height = 7;
    double julibrot_width = 10;
    double julibrot_dist = 24;
    double julibrot_eyes = 2.5;

    bool operator==(const julibrot_settings&) const = default;
};

} // namespace varquin
