/*
 * Settles the constants of one image from the user's settings: arithmetic, table row, bailout,
 * coordinates, inversion and scan mode. calc_init first has resolve_view alternate between
 * choosing a row and building coordinate tables until the two fit or nothing more can be gained;
 * the later steps rely on the row and view it leaves behind. Results also go back into the
 * settings, among them the fractal type, the view and the inversion values, so the next call
 * starts from settled numbers. gives_same_points repeats the table building to compare another
 * view with a finished image.
 */
#include "engine/calc_init.h"

#include "engine/fast_path.h"
#include "settings/view.h"

#include <algorithm>
#include <cmath>

namespace varquin {
namespace {

// Zero marks a floating-point row. In a fixed-point row a value above 1 is also its number of
// fraction bits, which fixed_shift_for reads.
bool is_fixed(const fractal_type_row& row) {
    return row.integer_math != 0;
}

// The row of the same type in the arithmetic wanted, where there is one.
const fractal_type_row& row_in(bool use_float, const fractal_type_row& row, type_table types) {
    // The two flags are equal when the row is in the arithmetic not wanted. float_twin is followed
    // both ways, from fixed to floating point and back. A row without a twin is returned
    // unchanged, so the result may still be in the other arithmetic.
    return is_fixed(row) == use_float && row.float_twin != fractal_id::no_type ? types[row.float_twin] : row;
}

// A julibrot computes in the arithmetic of its orbit type, and in fixed point only when that has a
// fixed-point orbit.
bool settle_julibrot_orbit(fractal_id& orbit_type, bool use_float, type_table types) {
    if (!types.contains(orbit_type))
        return true;
    const fractal_type_row& fixed_row = row_in(false, types[orbit_type], types);
    // A fixed-point row is not enough: its routines must be of the escape-time kind too. A request
    // for floating point that is already set stays set.
    use_float |= !is_fixed(fixed_row) || fixed_row.routines.kind != calculation_kind::escape_time;
    orbit_type = row_in(use_float, types[orbit_type], types).type;
    return use_float;
}

// The first setting that applies wins: the potential's bailout, then the user's, then 100 for
// biomorphs, then the row's default. A user's bailout of 500 stays 500 in floating point but
// becomes 127 in fixed point.
double bailout_for(const user_settings& settings, const fractal_type_row& row, bool potential_active) {
    double limit = row.default_bailout;
    if (potential_active && settings.coloring.potential_bailout != 0)
        limit = settings.coloring.potential_bailout;
    else if (settings.iteration.bailout != 0)
        limit = settings.iteration.bailout;
    else if (settings.coloring.biomorph != -1)
        limit = 100;
    return is_fixed(row) ? std::min(limit, 127.0) : limit;
}

int fixed_shift_for(const user_settings& settings, const image_constants& image, type_table types) {
    // The plain Mandelbrot and Julia sets stay within 4 of the origin, which leaves room for 29 fraction
    // bits.
    const iteration_settings& iteration = settings.iteration;
    // Reads the type, potential and bailout from the image, so those must be set before this is
    // called.
    if ((image.fractal_type == fractal_id::mandel || image.fractal_type == fractal_id::julia) &&
        !image.potential_active && std::abs(iteration.params[0]) < 2 && std::abs(iteration.params[1]) < 2 &&
        iteration.invert_radius == 0 && settings.coloring.biomorph == -1 && image.bailout_limit <= 4 &&
        !uses_escape_point(settings.coloring.outside))
        return 29;
    // A floating-point type is looked up through its fixed-point twin. Values of 0 and 1 give no
    // bit count, and 24 is used for them.
    const int bits = row_in(false, types[image.fractal_type], types).integer_math;
    return bits > 1 ? bits : 24;
}

// Chooses the row for `image.use_float`, and what depends on the row.
void choose_row(image_constants& image, user_settings& settings, type_table types) {
    const fractal_type_row& wanted = types[settings.iteration.fractal_type];
    const bool has_no_routines =
        wanted.routines.kind == calculation_kind::by_twin && wanted.float_twin != fractal_id::no_type;
    // Whether potential is possible is judged by the floating-point row, whichever arithmetic is
    // chosen in the end.
    const fractal_type_row& float_row =
        has_no_routines ? types[wanted.float_twin] : row_in(true, wanted, types);
    image.potential_active = settings.coloring.potential_max_color != 0 && image.num_colors >= 64 &&
                             float_row.routines.kind == calculation_kind::escape_time;
    // Potential excludes the distance estimator, and the distance estimator in turn forces
    // floating point.
    image.distance_estimator = image.potential_active ? 0 : settings.coloring.distest;
    image.use_float |= image.distance_estimator != 0;
    if (float_row.type == fractal_id::julibrot_float)
        image.use_float =
            settle_julibrot_orbit(settings.julibrot.julibrot_orbit_type, image.use_float, types);

    // The order matters: the bailout depends on the row's arithmetic, and the shift on both the
    // type and the bailout.
    const auto take = [&](const fractal_type_row& row) {
        image.fractal_type = row.type;
        image.integer_math = is_fixed(row);
        image.bailout_limit = bailout_for(settings, row, image.potential_active);
        image.fixed_shift = fixed_shift_for(settings, image, types);
    };
    const fractal_type_row& row = row_in(image.use_float, wanted, types);
    take(row);
    const calculation_kind kind = row.routines.kind;
    // fast_path_applies looks at the image, so the row has to be taken before this test. If the
    // row cannot do the work itself, its twin is taken over it.
    const bool needs_twin = kind == calculation_kind::by_twin ||
                            (kind == calculation_kind::fast_path_only && !fast_path_applies(settings, image));
    if (needs_twin && row.float_twin != fractal_id::no_type)
        take(types[row.float_twin]);
    // Only ever switches floating point on, so a later round of resolve_view cannot fall back to
    // fixed point.
    image.use_float |= !image.integer_math;
    settings.iteration.fractal_type = image.fractal_type;
}

// Rotation and mirroring are given up: only the lowest and highest x and y are passed on.
void put_upright(view_corners& view) {
    const auto [xmin, xmax] = std::minmax(view.corner_xmin, view.corner_xmax);
    const auto [ymin, ymax] = std::minmax(view.corner_ymin, view.corner_ymax);
    view = upright_view(xmin, xmax, ymin, ymax);
}

// The corners are rewritten from the tables, and the tables of the next calculation are built from those
// corners. Going round until neither changes makes a continued or reloaded image use exactly the same points.
coordinate_tables settled_tables(const view_corners& view, extent size, std::optional<int> fixed_shift) {
    coordinate_tables grid = build_coordinate_tables(view, size, fixed_shift);
    // Tables that do not resolve at the first attempt go straight back, for the caller to test.
    // Later ones replace the grid only if they resolve, so a good grid is never lost, and 200
    // rounds bound a view that keeps alternating.
    for (int round = 0; grid.resolved && round < 200; ++round) {
        coordinate_tables next = build_coordinate_tables(grid.corners, size, fixed_shift);
        // Compared before the move below, which empties next into grid.
        const bool settled = next.corners == grid.corners;
        if (next.resolved)
            grid = std::move(next);
        if (settled)
            break;
    }
    return grid;
}

// Finds an arithmetic and a view that go together. Returns whether that took more than rounding.
bool resolve_view(image_constants& image, user_settings& settings, type_table types) {
    view_corners& view = settings.view;
    const extent size{image.image_width, image.image_height};
    // Any second round counts as a change, whether it came from switching the arithmetic or from
    // widening the view.
    for (bool changed = false;; changed = true) {
        choose_row(image, settings, types);
        const fractal_type_row& row = types[image.fractal_type];
        if (row.has(no_rotation))
            put_upright(view);
        const complex_double shift = clamp_corners_to_limits(view, 1, image.fixed_shift);
        // A shift up to 1/16384 of the longer side passes as rounding; for a side of 4 that is
        // about 0.00024.
        changed |= std::sqrt(norm(shift)) > longer_side(view) / 16384;

        // Inversion takes floating-point tables even in a fixed-point type. gives_same_points has
        // to make the same choice, or equal views would compare as different.
        const bool fixed_tables = image.integer_math && settings.iteration.invert_radius == 0;
        image.grid =
            settled_tables(view, size, fixed_tables ? std::optional(image.fixed_shift) : std::nullopt);
        if (row.type == fractal_id::plasma) // it has no use for coordinates
            return changed;
        if (image.grid.resolved) {
            view = image.grid.corners;
            return changed;
        }

        // More precision is tried before the view is touched; the next choose_row then takes the
        // twin.
        if (image.integer_math && row.float_twin != fractal_id::no_type) {
            image.use_float = true;
            continue;
        }
        view_corners wider = view;
        clamp_corners_to_limits(wider, 2, image.fixed_shift);
        // Another round is worth it only if the view grows by more than a thousandth. Otherwise
        // the search ends with the grid unresolved. The negated comparison also ends it when a
        // side is not a number.
        if (!(longer_side(wider) > longer_side(view) * 1.001))
            return changed;
        view = wider;
    }
}

// A centre that is nearly on an axis is put on it, which keeps the symmetry.
double automatic_center(double low, double high) {
    // From -2 to 2.02 the centre is 0.01, less than a hundredth of the span of 4.02, so it becomes
    // 0.
    const double center = (low + high) / 2;
    return std::abs(center) < std::abs(high - low) / 100 ? 0 : center;
}

std::optional<inversion_circle> settle_inversion(iteration_settings& iteration, const view_corners& view) {
    if (iteration.invert_radius == 0)
        return std::nullopt;
    // The automatic radius is a sixth of the shorter part of the diagonal: a view of 4 by 3 gets
    // 0.5.
    if (iteration.invert_radius == automatic_inversion) {
        const complex_double diagonal = bottom_right(view) - top_left(view);
        iteration.invert_radius = std::min(std::abs(diagonal.x), std::abs(diagonal.y)) / 6;
    }
    // The values count in the order radius, x, y. With a count of 1 only the radius was given, and
    // both centre coordinates are derived from the view.
    if (iteration.invert_values_set < 2 || iteration.invert_center_x == automatic_inversion)
        iteration.invert_center_x = automatic_center(view.corner_xmin, view.corner_xmax);
    if (iteration.invert_values_set < 3 || iteration.invert_center_y == automatic_inversion)
        iteration.invert_center_y = automatic_center(view.corner_ymin, view.corner_ymax);
    // Marks all three as given, so a later call keeps these numbers even if the view has moved.
    iteration.invert_values_set = 3;
    return inversion_circle{iteration.invert_radius, {iteration.invert_center_x, iteration.invert_center_y}};
}

// A whole-image type gets the passes setting unchanged. For the others, 16-bit potential forces
// one pass, and guessing or tracing gives way to one pass where the row rules it out.
scan_mode mode_in_force(const user_settings& settings, const fractal_type_row& row, bool potential_active) {
    if (row.routines.kind == calculation_kind::whole_image)
        return settings.iteration.passes;
    if (potential_active && settings.coloring.potential_16bit)
        return scan_mode::one_pass;
    switch (const scan_mode mode = settings.iteration.passes) {
    case scan_mode::solid_guessing: return row.has(no_guessing) ? scan_mode::one_pass : mode;
    case scan_mode::boundary_tracing: return row.has(no_tracing) ? scan_mode::one_pass : mode;
    case scan_mode::two_pass:
    case scan_mode::tesseral: return mode;
    default: return scan_mode::one_pass;
    }
}

void copy_orbit_settings(image_constants& image, const user_settings& settings) {
    const iteration_settings& iteration = settings.iteration;
    image.maxiter = iteration.maxiter;
    image.periodicity_check = iteration.periodicity;
    image.complex_param1 = {iteration.params[0], iteration.params[1]};
    image.complex_param2 = {iteration.params[2], iteration.params[3]};
    image.int_exponent = saturate(iteration.params[2]);
    std::ranges::transform(iteration.fn_index, image.fn_routines.begin(),
                           [](fn_id id) { return function_of(id).routine; });
    image.use_initorbit = iteration.use_initorbit;
    image.initial_orbit_point = iteration.initial_orbit_point;
    image.starts_at_parameter = settings.coloring.inside == inside_coloring::bof60 ||
                                settings.coloring.inside == inside_coloring::bof61;
}

} // namespace

image_constants calc_init(user_settings& settings, type_table types, extent size, int num_colors,
                          image_status& calc_state) {
    image_constants image;
    image.image_width = size.width;
    image.image_height = size.height;
    image.num_colors = num_colors;

    const bool resuming = calc_state == image_status::resumable;
    // A resumed image keeps the arithmetic of its stored type, whatever the float flag says now,
    // so that its two parts match.
    image.use_float =
        resuming ? !is_fixed(types[settings.iteration.fractal_type]) : settings.iteration.float_flag;
    // resolve_view stands first because it has to run for a new image too. If it changed more than
    // rounding, the half-finished image no longer fits and cannot be resumed.
    if (resolve_view(image, settings, types) && resuming)
        calc_state = image_status::parameters_changed;
    image.corners = settings.view;
    image.inversion = settle_inversion(settings.iteration, settings.view);

    const auto longer_part = [](complex_double step) { return std::max(std::abs(step.x), std::abs(step.y)); };
    // For x and for y the larger of the column and row steps is taken, then the smaller of those
    // two. An upright grid with steps of 0.01 across and 0.02 down gives 0.01.
    image.min_step = std::min(longer_part({image.grid.column_step.x, image.grid.row_step.x}),
                              longer_part({image.grid.column_step.y, image.grid.row_step.y}));
    image.calc_mode = mode_in_force(settings, types[image.fractal_type], image.potential_active);
    copy_orbit_settings(image, settings);
    image.set_bailout_limit(image.bailout_limit);
    image.remake_closeness();
    return image;
}

// Compares settled corners, not the given ones, so a view that differs slightly still matches if
// it settles on the same points. Size and arithmetic are taken from the image.
bool gives_same_points(const view_corners& view, const image_constants& image) {
    const bool fixed_tables = image.integer_math && !image.inversion;
    return settled_tables(view, {image.image_width, image.image_height},
                          fixed_tables ? std::optional(image.fixed_shift) : std::nullopt)
               .corners == image.grid.corners;
}

} // namespace varquin
