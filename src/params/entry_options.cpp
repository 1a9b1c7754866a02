/*
 * Builds one string of options from the settings, either for a 3D transform of an image or for a
 * fractal, and ends both with the display options. The order matters to the reader: "reset",
 * "type" and "3d" overwrite other settings, so they come before the options that refine them.
 * Values are written so that the keyword routines take them back, with words where those know
 * words. The view needs the most care, as its numbers are kept short only while the picture stays
 * the same.
 */
#include "params/entry_options.h"

#include "base/convert.h"
#include "base/file_names.h"
#include "base/text.h"
#include "engine/calc_init.h"
#include "fractals/type_table.h"
#include "orbits/ifs_file.h"
#include "settings/view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace varquin {
namespace {

// "{}" writes a real number with as many digits as it takes to read it back exactly.
class option_list {
public:
    template <class... Values>
    void add(fmt::format_string<Values...> format, Values&&... values) {
        // One format may hold several options, with their blanks inside it; the blank added here
        // goes only between calls.
        text_.append(text_.empty() ? "" : " ").append(fmt::format(format, std::forward<Values>(values)...));
    }

    template <class... Values>
    void add_if(bool condition, fmt::format_string<Values...> format, Values&&... values) {
        if (condition)
            add(format, std::forward<Values>(values)...);
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The word for a code, or else its number.
std::string word_for(int code, std::initializer_list<std::pair<int, std::string_view>> words) {
    // A code without a word is written as a plain number, which is how a colour number for
    // "inside" or "outside" comes out.
    const auto* found = std::ranges::find(words, code, &std::pair<int, std::string_view>::first);
    return found == words.end() ? std::to_string(code) : std::string(found->second);
}

void add_julibrot(option_list& list, const julibrot_settings& julibrot, julibrot_mode mode) {
    list.add("julibrotfromto={:.15g}/{:.15g}/{:.15g}/{:.15g}", julibrot.julibrot_x_from,
             julibrot.julibrot_x_to, julibrot.julibrot_y_from, julibrot.julibrot_y_to);
    // The order of these six numbers is the one in which apply_julibrot3d stores them.
    const auto box_of = [](const julibrot_settings& of) {
        return fmt::format("{}/{}/{}/{}/{}/{}", of.julibrot_z_pixels, of.julibrot_origin, of.julibrot_depth,
                           of.julibrot_height, of.julibrot_width, of.julibrot_dist);
    };
    // Comparing the texts compares all six values with the defaults at once.
    list.add_if(box_of(julibrot) != box_of({}), "julibrot3d={}", box_of(julibrot));
    list.add("julibroteyes={}", julibrot.julibrot_eyes);
    if (const fractal_id orbit = julibrot.julibrot_orbit_type;
        orbit != fractal_id::julia && fractal_type_table.contains(orbit))
        list.add("orbitname={}", fractal_type_table[orbit].shown_name());
    // apply_3dmode stores the position of the word in this same list, so the code serves as the
    // index.
    list.add_if(mode != julibrot_mode::monocular, "3dmode={}", juli3Doptions.at(code_of(mode)));
}

void add_type(option_list& list, const user_settings& settings, const fractal_type_row& row) {
    const type_options& options = settings.options;
    // A release of 0 gives a bare "reset". It must lead, because reading it puts the fractal
    // settings back to their defaults.
    list.add("reset{}", options.release != 0 ? fmt::format("={}", options.release) : "");
    // Goes ahead of the view and parameters, which apply_type may fill with the defaults of the
    // type.
    list.add("type={}", row.shown_name());

    const std::string_view name = row.shown_name();
    if (name == "julibrot")
        add_julibrot(list, settings.julibrot, options.julibrot_3d_mode);
    list.add_if(name == "formula", "formulafile={} formulaname={}", path_file_name(settings.formula.file),
                settings.formula.name);
    list.add_if(name == "lsystem", "lfile={} lname={}", path_file_name(settings.lsystem.file),
                settings.lsystem.name);
    list.add_if(name == "ifs" || name == "ifs3d", "ifsfile={} ifs={}", path_file_name(settings.ifs.file),
                settings.ifs.name);
    // apply_miim tells the words by how they start and takes them in any order.
    list.add_if(
        name == "julia_inverse", "miim={}/{}",
        word_for(code_of(options.miim_traversal), {{0, "breadth"}, {1, "depth"}, {2, "walk"}, {3, "run"}}),
        options.miim_side == miim_branch::left_first ? "left" : "right");

    const std::string functions = list_fn_names(settings);
    list.add_if(!functions.empty(), "function={}", functions);
}

// Nothing for a view that would come back moved by more than a tenth of a pixel.
std::optional<std::string> center_mag_value(const view_corners& view, const entry_context& context) {
    const std::optional<center_mag> exact = corners_to_center_mag(view);
    // The caller falls back to corners whenever this function returns nothing.
    if (!exact)
        return std::nullopt;
    // The vertical step runs towards smaller y, so its sign is turned to get a positive pixel
    // height.
    const complex_double pixel{across(view).x / context.image_size.width,
                               -down(view).y / context.image_size.height};
    // Small pixels need 17 decimals, while larger ones do with the six significant digits of
    // "{:g}". With a shift of 29 the border is a pixel of about 1.86e-6, which is 1000 divided by
    // 2 to the 29th.
    const bool is_deep = std::ldexp(std::min(pixel.x, pixel.y), context.last_image.fixed_shift) <= 1000;
    const auto text_of = [&](double value) {
        return is_deep ? fmt::format("{:+.17f}", value) : fmt::format("{:g}", value);
    };
    // Passing the text through the parser gives the numbers a reader would get, so the comparison
    // below covers the loss from rounding. A text that fails to parse counts as 0.
    const auto as_read = [&](double value) { return parse_real(text_of(value)).value_or(0); };

    const auto [center, magnification] = *exact;
    const view_corners read =
        center_mag_to_corners({{as_read(center.x), as_read(center.y)}, as_read(magnification)});
    for (const complex_double error :
         {top_left(read) - top_left(view), bottom_right(read) - bottom_right(view)}) {
        // The condition is negated as a whole so that a NaN, which fails any comparison, also
        // rejects the value. For a pixel of 0.004 the allowed error is 0.0004.
        if (!(std::abs(error.x) <= pixel.x / 10 && std::abs(error.y) <= pixel.y / 10))
            return std::nullopt;
    }
    return fmt::format("{}/{}/{}", text_of(center.x), text_of(center.y), text_of(magnification));
}

// "debug" 700 to 719 chooses the number of digits to start from.
std::optional<int> chosen_precision(debug_mode debug) {
    const int digits = code_of(debug) - 700;
    // 700 gives 0 digits and 719 gives 19; the rest leave the choice to corner_precision.
    return digits >= 0 && digits < 20 ? std::optional(digits) : std::nullopt;
}

// The significant digits for three coordinates: one more for each power of ten that they are closer than 1.
int corner_precision(double a, double b, double c, debug_mode debug) {
    double closest = 1;
    for (const double difference : {a - b, a - c, b - c}) {
        // Equal coordinates are common, since an upright view shares some between its corners.
        // Counting their difference of 0 would push the precision to the limit.
        if (difference != 0)
            closest = std::min(closest, std::abs(difference));
    }
    int digits = chosen_precision(debug).value_or(7);
    // A closest distance of 0.05 gives 9 digits: 7 to start with, one more for 0.05 and one for
    // 0.5, after which 5 ends the loop. The count stops at 17, which is enough to give back any
    // double exactly.
    for (; closest < 1 && digits < 17; closest *= 10)
        ++digits;
    return digits;
}

view_corners rounded_corners(view_corners view, debug_mode debug) {
    const auto round_together = [&](double& a, double& b, double& c) {
        // The digits are fixed before any of the three changes, so that all are rounded alike. The
        // x and y values are treated apart because their distances may differ.
        const int digits = corner_precision(a, b, c, debug);
        for (double* value : {&a, &b, &c})
            *value = parse_real(fmt::format("{:.{}g}", *value, digits)).value_or(*value);
    };
    round_together(view.corner_xmin, view.corner_xmax, view.corner_x3rd);
    round_together(view.corner_ymin, view.corner_ymax, view.corner_y3rd);
    return view;
}

// The corners are rounded unless that would change the picture that was drawn from them: where orbits are
// chaotic, the last digit decides the colour.
std::string corners_value(const view_corners& view, const image_constants& last_image, debug_mode debug) {
    view_corners written = rounded_corners(view, debug);
    // The points can be compared only if the view is still the one that was drawn.
    const bool was_drawn = last_image.image_width > 0 && view == last_image.grid.corners;
    // A precision chosen through "debug" is kept even if it changes the picture.
    if (was_drawn && !chosen_precision(debug) && !gives_same_points(written, last_image))
        written = view;
    std::string text = fmt::format("{}/{}/{}/{}", written.corner_xmin, written.corner_xmax,
                                   written.corner_ymin, written.corner_ymax);
    // Asks the unrounded view, so that rounding cannot decide whether the third corner is written.
    // Four numbers stand for an upright view when they are read.
    if (is_rotated_or_skewed(view))
        text += fmt::format("/{}/{}", written.corner_x3rd, written.corner_y3rd);
    return text;
}

void add_view(option_list& list, const user_settings& settings, const entry_context& context) {
    if (const auto value =
            settings.given.use_center_mag ? center_mag_value(settings.view, context) : std::nullopt)
        list.add("center-mag={}", *value);
    else
        list.add("corners={}", corners_value(settings.view, context.last_image, settings.program.debug));
}

void add_params(option_list& list, const type_params& params, const fractal_type_row& row) {
    std::span<const double> values = params;
    // Trailing zeros can go because apply_params clears what it is not given: 0.5/0/2/0 becomes
    // 0.5/0/2. One value is kept, so back() stays valid.
    while (values.size() > 1 && values.back() == 0)
        values = values.first(values.size() - 1);
    const bool defaults_are_zero =
        std::ranges::all_of(row.params, [](const type_param& param) { return param.default_value == 0; });
    // A last value of 0 here means that all are zero. That has to be said only if the type has a
    // default other than 0, which would otherwise come back in their place.
    if (values.back() == 0)
        list.add_if(!defaults_are_zero, "params=0");
    else if (row.type == fractal_id::cellular)
        list.add("params={:.1f}", fmt::join(values, "/"));
    else
        list.add("params={}", fmt::join(values, "/"));
}

void add_iteration(option_list& list, const iteration_settings& iteration,
                   const coloring_settings& coloring) {
    list.add_if(iteration.use_initorbit == orbit_start::pixel, "initorbit=pixel");
    list.add_if(iteration.use_initorbit == orbit_start::given_point, "initorbit={:.15g}/{:.15g}",
                iteration.initial_orbit_point.x, iteration.initial_orbit_point.y);
    list.add("float={}", iteration.float_flag ? 'y' : 'n');
    list.add_if(iteration.maxiter != iteration_settings{}.maxiter, "maxiter={}", iteration.maxiter);
    // A potential with its own bailout carries it in "potential", and the general one is then left
    // out.
    const bool potential_has_bailout = coloring.potential_max_color != 0 && coloring.potential_bailout != 0;
    list.add_if(iteration.bailout != 0 && !potential_has_bailout, "bailout={}", iteration.bailout);
}

void add_coloring(option_list& list, const coloring_settings& coloring) {
    list.add_if(coloring.fillcolor != -1, "fillcolor={}", coloring.fillcolor);
    // apply_inside compares just the start of some words, so "epsiloncross" is matched by "eps",
    // "startrail" by "star" and "period" by "per".
    list.add_if(plain_color(coloring.inside) != 1, "inside={}",
                word_for(code_of(coloring.inside), {{-1, "maxiter"},
                                                    {-59, "zmag"},
                                                    {-60, "bof60"},
                                                    {-61, "bof61"},
                                                    {-100, "epsiloncross"},
                                                    {-101, "startrail"},
                                                    {-102, "period"}}));
    list.add_if(
        coloring.outside != outside_coloring::iter, "outside={}",
        word_for(code_of(coloring.outside), {{-2, "real"}, {-3, "imag"}, {-4, "mult"}, {-5, "summ"}}));
    list.add_if(coloring.logmap != 0, "logmap={}", word_for(coloring.logmap, {{-1, "old"}, {1, "yes"}}));
    list.add_if(coloring.potential_max_color != 0, "potential={}/{}/{}{}",
                saturate(coloring.potential_max_color), coloring.potential_slope,
                saturate(coloring.potential_bailout), coloring.potential_16bit ? "/16bit" : "");
}

// A centre that is still to be chosen from the view stays so.
void add_inversion(option_list& list, const iteration_settings& iteration) {
    const int given = iteration.invert_values_set;
    list.add_if(given != 0, "invert={:.15g}/{:.15g}/{:.15g}", iteration.invert_radius,
                given < 2 ? automatic_inversion : iteration.invert_center_x,
                given < 3 ? automatic_inversion : iteration.invert_center_y);
}

std::string_view symmetry_word(symmetry_code symmetry) {
    switch (symmetry) {
    case symmetry_code::x_axis: return "xaxis";
    case symmetry_code::y_axis: return "yaxis";
    case symmetry_code::xy_axes: return "xyaxis";
    case symmetry_code::origin: return "origin";
    case symmetry_code::pi: return "pi";
    // Also reached for a symmetry that is not forced, since the word is worked out before add_if
    // drops it.
    default: return "none";
    }
}

// The mark of a striped band becomes the sign of its stripe width.
std::string ranges_value(const std::vector<int>& ranges) {
    std::string text;
    for (const int value : ranges)
        text += value == -1 ? "-" : fmt::format("{}/", value);
    // For an empty list the length wraps round to the largest value, and substr still returns an
    // empty text. This case occurs, because add_fractal calls the function before testing for it.
    return text.substr(0, text.size() - 1);
}

void add_fractal(option_list& list, const user_settings& settings, const fractal_type_row& row,
                 const entry_context& context) {
    const iteration_settings& iteration = settings.iteration;
    const coloring_settings& coloring = settings.coloring;
    add_type(list, settings, row);
    list.add_if(iteration.passes != scan_mode::solid_guessing, "passes={}", code_of(iteration.passes));
    add_view(list, settings, context);
    add_params(list, iteration.params, row);
    add_iteration(list, iteration, coloring);
    add_coloring(list, coloring);
    add_inversion(list, iteration);
    // The bailout of the decomposition is not written here: apply_decomp also puts it in the
    // general bailout, which add_iteration handles.
    list.add_if(coloring.decomp != 0, "decomp={}", coloring.decomp);
    list.add_if(coloring.distest != 0, "distest={}/{}", coloring.distest, coloring.distest_width);
    list.add_if(coloring.biomorph != -1, "biomorph={}", coloring.biomorph);
    list.add_if(iteration.finattract != 0, "finattract=y");
    list.add_if(iteration.symmetry != symmetry_code::not_forced, "symmetry={}",
                symmetry_word(iteration.symmetry));
    list.add_if(iteration.periodicity != 1, "periodicity={}", iteration.periodicity);
    // A seed that nobody gave is left out, so an image without one does not become tied to it.
    list.add_if(settings.options.rseed_given, "rseed={}", settings.options.rseed);
    list.add_if(!coloring.ranges.empty(), "ranges={}", ranges_value(coloring.ranges));
}

void add_transform(option_list& list, const user_settings& settings) {
    const three_d_settings& three_d = settings.three_d;
    const std::string_view file = path_file_name(settings.source.image_file_name);
    // Must come before the other 3D options, because apply_3d puts all of them back to their
    // defaults.
    list.add("3d=yes");
    list.add_if(!file.empty() && !settings.source.loaded_3d_flag, "filename={}", file);
    // A sphere keeps its latitude, longitude and radius in the rotation and scale fields.
    // entry_options therefore leaves out "rotation" for it.
    list.add_if(three_d.sphere, "sphere=y latitude={}/{} longitude={}/{} radius={}", three_d.z_rotation,
                three_d.x_scale, three_d.x_rotation, three_d.y_rotation, three_d.y_scale);
    list.add("scalexyz={}/{} roughness={} waterline={}", three_d.x_scale, three_d.y_scale, three_d.roughness,
             three_d.waterline);
    list.add_if(three_d.filltype != fill_type::points, "filltype={}", code_of(three_d.filltype));
    list.add_if(three_d.transparent != 0 || three_d.transparent_high != 0, "transparent={}/{}",
                three_d.transparent, three_d.transparent_high);
    // Neither "showbox" nor "coarse" is written without a preview.
    list.add_if(three_d.preview, "preview=y{} coarse={}", three_d.showbox ? " showbox=y" : "",
                three_d.coarse);
    list.add_if(three_d.ray != scene_format::none, "ray={}{}", code_of(three_d.ray),
                three_d.brief ? " brief=y" : "");
    // The light and its smoothing are written just for the fill types that use a light.
    if (is_lit(three_d.filltype)) {
        list.add("lightsource={}/{}/{}", three_d.light_x, three_d.light_y, three_d.light_z);
        list.add_if(three_d.smoothing != 0, "smoothing={}", three_d.smoothing);
    }
    list.add_if(three_d.randomize != 0, "randomize={}", three_d.randomize);
    list.add_if(settings.output.targa_out, "fullcolor=y");
    list.add("ambient={}", three_d.ambient);
    list.add_if(three_d.haze != 0, "haze={}", three_d.haze);
}

void add_3d_view(option_list& list, const three_d_settings& three_d, bool with_rotation) {
    list.add_if(with_rotation, "rotation={}/{}/{}", three_d.x_rotation, three_d.y_rotation,
                three_d.z_rotation);
    list.add("perspective={} xyshift={}/{}", three_d.perspective, three_d.x_shift, three_d.y_shift);
    list.add_if(three_d.x_trans != 0 || three_d.y_trans != 0, "xyadjust={}/{}", three_d.x_trans,
                three_d.y_trans);
    // The whole stereo group is left out when there is no stereo, whatever its fields hold.
    list.add_if(three_d.stereo != stereo_mode::none,
                "stereo={} interocular={} converge={} crop={}/{}/{}/{} bright={}/{}", code_of(three_d.stereo),
                three_d.interocular, three_d.converge, three_d.red_crop_left, three_d.red_crop_right,
                three_d.blue_crop_left, three_d.blue_crop_right, three_d.red_bright, three_d.blue_bright);
}

void add_display(option_list& list, const user_settings& settings, const entry_context& context) {
    const view_window_settings& window = settings.window;
    // apply_viewwindows takes the fields by position, so this order has to match it.
    list.add_if(window.view_window, "viewwindows={}/{}/{}/{}/{}", window.view_reduction,
                window.final_aspect_ratio, window.view_crop ? "yes" : "no", window.view_x_size,
                window.view_y_size);
    list.add_if(!context.colors_value.empty(), "colors={}", context.colors_value);
    // The range left out is the whole palette: with 256 colours "0/255" is not written, but
    // "1/255" is.
    list.add_if(settings.cycling != cycle_range{0, context.num_colors - 1}, "cyclerange={}/{}",
                settings.cycling.cyclerange, settings.cycling.cyclerange_high);
}

} // namespace

std::string entry_options(const user_settings& settings, const entry_context& context) {
    option_list list;
    if (settings.source.image_3d_mode || settings.source.shows_transform) {
        add_transform(list, settings);
        // The flag is false for a sphere, whose rotation fields have already been written under
        // other names.
        add_3d_view(list, settings.three_d, !settings.three_d.sphere);
    } else {
        const fractal_type_row& row = fractal_type_table[settings.iteration.fractal_type];
        add_fractal(list, settings, row, context);
        // An IFS has one type for flat and solid shapes, so the settings must be asked which it
        // is.
        if (row.has(uses_3d) || (row.type == fractal_id::ifs && ifs_is_3d(settings)))
            add_3d_view(list, settings.three_d, true);
    }
    add_display(list, settings, context);
    return list.text();
}

} // namespace varquin
