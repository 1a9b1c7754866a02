/*
 * Works out which symmetry of a fractal image can be used, cuts a work-list entry down to a part
 * with mirror images, and draws each calculated run together with those images. symmetry_in_force
 * reduces a claimed or forced code to one without conditions, and select_symmetry_plot turns that
 * code into a work_area. The splitter writes into that area: work shrinks to the symmetric part,
 * while calc_xstop and calc_ystop bound what is calculated. symmetric_plotter derives its copies
 * from the same bounds, so the two sides must agree on them.
 */
#include "engine/symmetry.h"

#include "settings/view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace varquin {
namespace {

bool parameters_are_zero(const image_constants& image) {
    using enum fractal_id;
    // In these types parameters 3 and 4 are an exponent or a threshold, not a perturbation.
    constexpr std::array indifferent = {
        manzpower,       manzpower_float,      manzzpwr, manlam_fn_or_fn, manlam_fn_or_fn_float,
        mandel_fn_or_fn, mandel_fn_or_fn_float};
    const bool second_counts = std::ranges::count(indifferent, image.fractal_type) == 0;
    // The first parameter must be zero for all types, and a given starting point counts as a
    // perturbation too.
    return image.complex_param1 == complex_double{} && image.use_initorbit != orbit_start::given_point &&
           (!second_counts || image.complex_param2 == complex_double{});
}

symmetry_code without_condition(symmetry_code code, const image_constants& image) {
    using enum symmetry_code;
    if (code == x_axis_no_real || code == x_axis_no_imag)
        return (code == x_axis_no_real ? image.complex_param1.x : image.complex_param1.y) == 0 ? x_axis
                                                                                               : none;
    // Each code in this range is the negative of the plain symmetry that holds when the parameters
    // are zero, so negating it removes the condition.
    if (code <= x_axis_no_params && code >= pi_no_params)
        return parameters_are_zero(image) ? symmetry_code{-code_of(code)} : none;
    return code >= x_axis && code <= pi ? code : none;
}

// The position of an axis in half pixels, so that pixel i mirrors to this minus i. The coordinate is `first`
// at pixel 0 and `last` at the last one.
std::optional<int> axis_position(double first, double last, int pixels) {
    // True only when the two ends have strictly opposite signs. An axis on the very edge gives
    // equality, and NaN fails the comparison, so both end up without a position.
    if (!(std::abs(first + last) < std::abs(first) + std::abs(last)))
        return std::nullopt;
    // The quotient is the fraction of the way to coordinate zero. The 0.25 becomes half a unit
    // after doubling, for rounding to the nearest half pixel: from -2 to 2 over 800 pixels gives 2
    // * (399.5 + 0.25) = 799.5, with 799 as its whole part, and pixel 0 then mirrors to 799.
    return saturate(2 * (first / (first - last) * (pixels - 1) + 0.25));
}

// Cuts an entry down to a part that is symmetric about an axis, and queues the rest.
class splitter {
public:
    splitter(work_area& area, work_list& pending) : area_(area), pending_(pending) {}

    // Both positions are in half pixels and must be set before a split. An empty one means that
    // the axis is not in view, and the split then fails.
    std::optional<int> x_axis;
    std::optional<int> y_axis;

    bool split_at_x_axis() { return split(entry_rows, x_axis, area_.calc_ystop); }
    bool split_at_y_axis() { return split(entry_columns, y_axis, area_.calc_xstop); }

    // Both splits, or neither, now and whenever the entry is taken up again.
    bool split_at_both() {
        if (split_at_x_axis() && split_at_y_axis())
            return true;
        // The row split may have succeeded before the column split failed. Its halved calc_ystop
        // must be undone, or the lower rows would be neither calculated nor mirrored. Assigning
        // sym also drops the mirrored bit.
        area_.calc_ystop = area_.work.ystop;
        area_.work.sym = x_split_tried | y_split_tried;
        return false;
    }

private:
    bool split(const entry_axis& axis, std::optional<int> position, int& calc_stop) {
        work_list_entry& work = area_.work;
        const int start = work.*axis.start;
        const int stop = work.*axis.stop;
        // An entry taken up again was already cut, so start + stop is the axis position and its
        // middle is the last line to calculate.
        if (work.sym & axis.mirrored) {
            calc_stop = (start + stop) / 2;
            return true;
        }
        // The mark is set before any test, so that an entry whose split failed is not cut
        // differently when it is resumed.
        const bool tried = work.sym & axis.tried;
        work.sym |= axis.tried;
        if (tried || !position || *position / 2 <= start || *position / 2 >= stop)
            return false;

        const int mirror_of_start = *position - start;
        if (mirror_of_start != stop) {
            // One place on the list is kept for the rest of this entry, should it be interrupted.
            if (pending_.entries.size() + 2 > work_list::capacity)
                return false;
            const bool symmetric_part_is_last = mirror_of_start > stop;
            work_list_entry rest = work;
            rest.*axis.start = symmetric_part_is_last ? *position - stop : mirror_of_start + 1;
            rest.ybegin = rest.ystart;
            // The rest gets a fresh attempt at both axes, since its own range may be symmetric.
            rest.sym = 0;
            pending_.add_worklist_entry(rest);
            calc_stop = work.*axis.stop = rest.*axis.start - 1;
            if (symmetric_part_is_last)
                return false;
        }
        calc_stop = *position / 2;
        work.sym |= axis.mirrored;
        return true;
    }

    work_area& area_;
    work_list& pending_;
};

// The two splits are independent, so one may hold without the other. A mirror about the y axis
// alone does not recolour basins, so with basins the full width is calculated instead.
void select_both_axes(work_area& area, splitter& splits) {
    const bool rows = splits.split_at_x_axis();
    const bool columns = splits.split_at_y_axis();
    if (rows)
        area.mirror = columns ? mirroring::xy_axes : mirroring::x_axis;
    else if (columns && area.basins.type_degree == 0)
        area.mirror = mirroring::y_axis;
    else
        area.calc_xstop = area.work.xstop;
}

void select_pi(work_area& area, splitter& splits, const image_constants& image) {
    const double width = std::abs(image.corners.corner_xmax - image.corners.corner_xmin);
    // The number of columns in one period: a width of 2 pi over 800 pixels gives 400. Below one
    // column the mirror stays none, which also keeps the loop in plot_run from standing still.
    area.pi_step_pixels = saturate(std::numbers::pi / width * image.image_width);
    if (area.pi_step_pixels < 1)
        return;
    area.mirror = !splits.split_at_both()       ? mirroring::pi
                  : image.complex_param1.y == 0 ? mirroring::pi_xy_axes
                                                : mirroring::pi_origin;
    const work_list_entry& work = area.work;
    // With both axes the right half comes from mirroring, so periods are repeated only up to the
    // middle. With pi_origin a row's image lies in another row, so the whole width must be
    // covered.
    const int last = area.mirror == mirroring::pi_xy_axes ? (work.xstart + work.xstop) / 2 : work.xstop;
    area.calc_xstop = std::min(work.xstart + area.pi_step_pixels - 1, last);
}

void select(symmetry_code symmetry, work_area& area, splitter& splits, const image_constants& image) {
    switch (symmetry) {
    case symmetry_code::no_plot: area.mirror = mirroring::no_plot; break;
    case symmetry_code::x_axis:
        if (splits.split_at_x_axis())
            area.mirror = mirroring::x_axis;
        break;
    case symmetry_code::y_axis:
        if (splits.split_at_y_axis())
            area.mirror = mirroring::y_axis;
        break;
    case symmetry_code::xy_axes: select_both_axes(area, splits); break;
    case symmetry_code::origin:
        if (splits.split_at_both())
            area.mirror = mirroring::origin;
        // A half turn supplies the lower rows from the upper ones, so the upper rows need their
        // full width, and the halved column bound is taken back.
        area.calc_xstop = area.work.xstop;
        break;
    case symmetry_code::pi: select_pi(area, splits, image); break;
    default: break;
    }
}

// The colour of the root that a mirror takes this colour's root to. Root k lies at the angle 2 pi k / degree,
// so a mirror takes it to root `turn` - k.
int mirrored_root(int color, const basin_coloring& basins, int turn) {
    // A striped colour above 8 is reduced to its root and gets the 8 back at the end. With degree
    // 5 and turn 0, colour 2 is root 1, goes to root 4 and becomes colour 5; striped colour 10
    // becomes 13.
    const int stripe = basins.striped && color > 8 ? 8 : 0;
    const int root = color - stripe - 1;
    if (root < 0 || root >= basins.type_degree)
        return color;
    return (root <= turn ? turn - root : basins.type_degree - root + turn) + 1 + stripe;
}

} // namespace

symmetry_code symmetry_in_force(symmetry_code claimed, user_settings& settings,
                                const image_constants& image) {
    using enum symmetry_code;
    symmetry_code& forced = settings.iteration.symmetry;
    if (claimed == no_plot && forced == not_forced)
        return no_plot;

    const complex_double center = image.inversion ? image.inversion->inversion_center : complex_double{};
    const bool only_x_axis = claimed == x_axis || claimed == x_axis_no_params;
    // Orbits that all start at one point off the real axis are mirrored by no mirror of the view.
    const bool starts_off_the_axis =
        image.use_initorbit == orbit_start::given_point && image.initial_orbit_point.y != 0;
    // The first four conditions overrule even a forced symmetry. An inversion centre off the
    // imaginary axis and a starting point off the real axis count only when nothing is forced.
    if ((image.potential_active && settings.coloring.potential_16bit) || settings.coloring.decomp != 0 ||
        is_rotated_or_skewed(image.corners) || center.y != 0 ||
        (center.x != 0 && !only_x_axis && forced == not_forced) ||
        (starts_off_the_axis && forced == not_forced))
        return none;

    // This writes to the caller's settings, so later calls find the claimed symmetry as a forced
    // one.
    if (forced == record_type)
        forced = claimed;
    if (forced == not_forced && uses_escape_point(settings.coloring.outside))
        return none;

    const symmetry_code code = without_condition(forced < not_forced ? forced : claimed, image);
    if (code != pi)
        return code;
    // A period would be more than four image widths here, so no repetition can fall inside the
    // view.
    if (std::abs(image.corners.corner_xmax - image.corners.corner_xmin) < std::numbers::pi / 4)
        return none;
    return image.inversion && forced == not_forced ? origin : pi;
}

work_area select_symmetry_plot(symmetry_code symmetry, const work_list_entry& entry, work_list& pending,
                               const image_constants& image, basin_coloring basins) {
    work_area area{.work = entry, .basins = basins};
    splitter splits(area, pending);
    splits.x_axis = axis_position(image.corners.corner_ymax, image.corners.corner_ymin, image.image_height);
    splits.y_axis = axis_position(image.corners.corner_xmin, image.corners.corner_xmax, image.image_width);
    select(symmetry, area, splits, image);
    return area;
}

work_area select_symmetry_plot(symmetry_code symmetry, const image_constants& image) {
    // Accepts an axis only if pixel 0 mirrors to the last pixel, as with position 799 for 800
    // pixels. A split then leaves no rest, which matters because the local list is discarded.
    const auto in_the_middle = [](double first, double last, int pixels) {
        const std::optional<int> position = axis_position(first, last, pixels);
        return pixels % 2 == 0 && position == pixels - 1 ? position : std::nullopt;
    };
    work_area area{.work = new_work(0, image.image_width - 1, 0, image.image_height - 1)};
    work_list nothing_left_over;
    splitter splits(area, nothing_left_over);
    splits.x_axis = in_the_middle(image.corners.corner_ymax, image.corners.corner_ymin, image.image_height);
    splits.y_axis = in_the_middle(image.corners.corner_xmin, image.corners.corner_xmax, image.image_width);
    select(symmetry, area, splits, image);
    return area;
}

symmetry_code trig_symmetry(const iteration_settings& iteration, symmetry_code otherwise) {
    // By fn1 and fn2, each in the order sin, cosxx, sinh, cosh, exp, log, sqr.
    constexpr int codes[7][7] = {{5, 1, 3, 1, 1, 1, 1}, {1, 5, 1, 3, 1, 1, 1}, {3, 1, 3, 1, 1, 1, 1},
                                 {1, 3, 1, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1},
                                 {1, 1, 1, 1, 1, 1, 3}};
    // These are the imaginary parts of the two factors. The table holds for real factors only, so
    // this test comes before the lookup and before `otherwise`.
    if (iteration.params[1] != 0 || iteration.params[3] != 0)
        return symmetry_code::none;
    const int fn1 = code_of(iteration.fn_index[0]);
    const int fn2 = code_of(iteration.fn_index[1]);
    return fn1 < 7 && fn2 < 7 ? symmetry_code{codes[fn1][fn2]} : otherwise;
}

void symmetric_plotter::plot_run(int row, int left, int right, int color) const {
    using enum mirroring;
    if (area_.mirror == no_plot)
        return;
    if (area_.mirror != pi && area_.mirror != pi_origin && area_.mirror != pi_xy_axes) {
        put_with_mirrors(row, left, right, color);
        return;
    }
    const work_list_entry& work = area_.work;
    const int last = area_.mirror == pi_xy_axes ? (work.xstart + work.xstop) / 2 : work.xstop;
    // The run is repeated one period further each time, and its end is clipped to the last column
    // that repetition may reach.
    for (; left <= last; left += area_.pi_step_pixels, right += area_.pi_step_pixels)
        put_with_mirrors(row, left, std::min(right, last), color);
}

void symmetric_plotter::put_with_mirrors(int row, int left, int right, int color) const {
    using enum mirroring;
    const work_list_entry& work = area_.work;
    const mirroring mirror = area_.mirror;
    const bool both_axes = mirror == xy_axes || mirror == pi_xy_axes;
    const int far_row = work.ystart + work.ystop - row;
    const int far_left = work.xstart + work.xstop - right;
    const int far_right = std::min(work.xstart + work.xstop - left, canvas_.image_width() - 1);

    // Only the mirrors about the x axis, and about both, change the colours of basins.
    const basin_coloring basins = mirror == x_axis || mirror == xy_axes ? area_.basins : basin_coloring{};
    // A mirror about the y axis takes angle t to pi - t, which is a turn of half the degree: of 4
    // roots, root 0 goes to root 2. The x axis takes t to -t, hence turn 0 below.
    const int far_color = mirrored_root(color, basins, basins.type_degree / 2);

    put(row, left, right, color);
    if (both_axes || mirror == y_axis)
        put(row, far_left, far_right, far_color);
    // A mirror row inside the calculated part is the axis row itself, or there is no row mirror at
    // all. Drawing it would overwrite calculated pixels.
    if (far_row <= area_.calc_ystop || far_row >= canvas_.image_height())
        return;
    if (both_axes || mirror == x_axis)
        put(far_row, left, right, mirrored_root(color, basins, 0));
    if (both_axes || mirror == origin || mirror == pi_origin)
        put(far_row, far_left, far_right, mirrored_root(far_color, basins, 0));
}

void symmetric_plotter::put(int row, int left, int right, int color) const {
    if (left == right)
        canvas_.put_color(left, row, color);
    else
        canvas_.fill_line(row, left, right, color);
}

} // namespace varquin
