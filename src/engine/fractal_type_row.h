// What the program knows about a fractal type. The table of all rows is in fractals/type_table.h.
#pragma once

#include "settings/fractal_settings.h"

#include <array>
#include <span>
#include <string_view>

namespace varquin {

struct calculation;
struct image_plan;
enum class image_status;

struct type_param {
    std::string_view label; // empty for a parameter that has a default but is not offered
    double default_value = 0;
};

enum type_flag : unsigned {
    no_zoom = 1 << 0,
    no_guessing = 1 << 1,
    no_tracing = 1 << 2,
    no_rotation = 1 << 3,
    no_resume = 1 << 4,
    runs_forever = 1 << 5,
    uses_3d = 1 << 6,
    julibrot_orbit = 1 << 7, // may serve as the orbit of the julibrot types
};

enum class calculation_kind {
    by_twin,        // the row has no routines, and its floating-point twin draws it
    fast_path_only, // likewise, unless the fixed-point fast path applies
    escape_time,    // the scans run its orbit through the standard pixel loop
    own_pixels,     // the scans call a pixel routine of its own
    whole_image     // it draws the image itself
};

struct type_routines {
    calculation_kind kind = calculation_kind::by_twin;

    // For the scanned kinds: chooses the routines and the symmetry of one image.
    image_plan (*image_setup_routine)(calculation&) = nullptr;

    // For `whole_image`: draws, and returns the status that the image is left in.
    image_status (*calc_routine)(calculation&) = nullptr;
};

struct type_help {
    int type_help_topic = 0;  // describes the family
    int param_help_topic = 0; // shown while the type is chosen and its parameters are edited
};

struct fractal_type_row {
    fractal_id type = fractal_id::no_type;
    std::string_view name = {}; // one that starts with "*" is not offered, and is reached through a twin
    std::span<const type_param> params = {};
    type_help help = {};
    unsigned flags = 0;
    int fn_count = 0;                       // how many of the selectable functions it uses
    std::array<float, 4> default_corners{}; // xmin, xmax, ymin, ymax
    int integer_math = 0; // 0 is floating point, 1 fixed point, more gives the fraction bits
    fractal_id julia_twin = fractal_id::no_type;
    fractal_id mandel_twin = fractal_id::no_type;
    fractal_id float_twin = fractal_id::no_type; // the same type in the other arithmetic
    symmetry_code symmetry = symmetry_code::none;
    int default_bailout = 0;
    type_routines routines = {};

    constexpr bool has(type_flag flag) const { return (flags & flag) != 0; }
    constexpr bool is_offered() const { return !name.starts_with('*'); }
    constexpr std::string_view shown_name() const { return name.substr(is_offered() ? 0 : 1); }
};

class type_table {
public:
    constexpr explicit type_table(std::span<const fractal_type_row> rows) : rows_(rows) {}

    constexpr bool contains(fractal_id type) const { return static_cast<std::size_t>(type) < rows_.size(); }
    constexpr const fractal_type_row& operator[](fractal_id type) const {
        return rows_[static_cast<std::size_t>(type)];
    }

    constexpr auto begin() const { return rows_.begin(); }
    constexpr auto end() const { return rows_.end(); }

private:
    std::span<const fractal_type_row> rows_;
};

} // namespace varquin
