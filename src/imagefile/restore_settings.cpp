/*
 * Turns the record from an image file into settings and progress that can be used. The record is
 * laid over the current settings, then an unknown type is replaced, the 3-D settings are chosen,
 * the conventions of earlier versions are converted, and values out of range are replaced. The
 * order matters: later steps look up the type table by the type, and the final checks must also
 * cover what the conversion has set. The ranges and the resume data, which lie outside the record,
 * are added at the end.
 */
#include "imagefile/restore_settings.h"

#include "base/convert.h"
#include "base/text.h"
#include "fractals/type_table.h"
#include "settings/definition_kind.h"

#include <climits>

namespace varquin {
namespace {

// Before version 4, each function had a type of its own.
struct old_type {
    int number;
    fractal_id type;
    fn_id fn1;
};

// clang-format off
constexpr old_type old_function_types[] = {
    { 8, fractal_id::lambdafn_float, fn_id::sin},   {17, fractal_id::mandelfn_float, fn_id::sin},
    { 9, fractal_id::lambdafn_float, fn_id::cosxx}, {18, fractal_id::mandelfn_float, fn_id::cosxx},
    {10, fractal_id::lambdafn_float, fn_id::exp},   {19, fractal_id::mandelfn_float, fn_id::exp},
    {34, fractal_id::lambdafn_float, fn_id::sinh},  {33, fractal_id::mandelfn_float, fn_id::sinh},
    {36, fractal_id::lambdafn_float, fn_id::cosh},  {35, fractal_id::mandelfn_float, fn_id::cosh},
    {38, fractal_id::lambdafn,       fn_id::sin},   {37, fractal_id::mandelfn,       fn_id::sin},
    {40, fractal_id::lambdafn,       fn_id::cosxx}, {39, fractal_id::mandelfn,       fn_id::cosxx},
    {42, fractal_id::lambdafn,       fn_id::sinh},  {41, fractal_id::mandelfn,       fn_id::sinh},
    {44, fractal_id::lambdafn,       fn_id::cosh},  {43, fractal_id::mandelfn,       fn_id::cosh},
    {50, fractal_id::lambdafn,       fn_id::exp},   {49, fractal_id::mandelfn,       fn_id::exp},
};
// clang-format on

// So had the distance estimator.
constexpr int old_mandel_distest = 30;
constexpr int old_julia_distest = 31;

// Looks up the type's number among the old function types: number 40 becomes lambdafn, with cosxx
// in the first function slot. A number that is neither there nor one of the two for the distance
// estimator keeps its type.
void convert_old_types(user_settings& settings, int image_height) {
    iteration_settings& iteration = settings.iteration;
    const int number = code_of(iteration.fractal_type);
    if (const auto* old = std::ranges::find(old_function_types, number, &old_type::number);
        old != std::end(old_function_types)) {
        iteration.fractal_type = old->type;
        iteration.fn_index[0] = old->fn1;
    } else if (number == old_mandel_distest || number == old_julia_distest) {
        iteration.fractal_type =
            number == old_mandel_distest ? fractal_id::mandel_float : fractal_id::julia_float;
        // An image 200 rows high gets 398.
        settings.coloring.distest = 2 * image_height - 2;
    } else if (iteration.fractal_type == fractal_id::mandellambda) {
        iteration.use_initorbit = orbit_start::pixel;
    }
}

// What a record that is too old to have these settings means by its silence.
user_settings base_for_old_records(user_settings settings, int num_colors) {
    settings.iteration.invert_radius = 0;
    settings.coloring.distest = 0;
    settings.coloring.distest_width = default_distest_width;
    settings.coloring.potential_16bit = false;
    settings.options.system_code = 0;
    settings.cycling = {0, num_colors - 1};
    return settings;
}

// Up to version 4 the release follows from the version, and anything below 2, such as the 0 of a
// made-up record, gives 1100. Version 5 keeps its release if that lies from 1 to 1999. Later
// versions keep theirs unchecked.
void settle_release(type_options& options, int version) {
    if (version < 5) {
        options.release = version == 4 ? 1400 : version == 3 ? 1300 : version == 2 ? 1200 : 1100;
    } else if (version == 5 && (options.release < 1 || options.release > 1999)) {
        options.release = 1410;
        options.system_code = 0;
    }
}

// Turns the conventions of earlier versions into the present ones.
void bring_up_to_date(fractal_info& info) {
    const int version = info.version;
    user_settings& settings = info.settings;
    iteration_settings& iteration = settings.iteration;
    coloring_settings& coloring = settings.coloring;

    // Comes first, because the rule for bifurcation types at the end tests the release.
    settle_release(settings.options, version);
    if (version >= 1 && version < 7) {
        // These versions give the two parameters in single precision. A 0.1 stored that way widens
        // to about 0.1000000015, and rounding to 7 digits makes it 0.1 again.
        iteration.params[2] = round_to_digits(info.params2_single, 7);
        iteration.params[3] = round_to_digits(info.params3_single, 7);
    }
    if (version < 4) {
        settings.view.corner_x3rd = settings.view.corner_xmin;
        settings.view.corner_y3rd = settings.view.corner_ymin;
        convert_old_types(settings, info.canvas_size.height);
        // Has to follow the conversion, since the table is looked up by the new type.
        info.use_float = fractal_type_table[iteration.fractal_type].integer_math == 0;
    }
    if ((version < 4 && coloring.logmap != 0) || (version == 4 && coloring.logmap == 2))
        coloring.logmap = -1;
    if (version < 5 && coloring.decomp > 0 && coloring.decomp_bailout > 0)
        iteration.bailout = coloring.decomp_bailout;
    if ((version == 6 || version == 7) && coloring.potential_max_color != 0)
        coloring.logmap = 0;
    if (version < 9 && uses_escape_point(coloring.outside) && iteration.symmetry == symmetry_code::not_forced)
        iteration.symmetry = symmetry_code::record_type;
    // A bifurcation type had its function before the function could be chosen.
    const auto function = bifurcation_function(iteration.fractal_type);
    if (version < 9 && settings.options.release <= 1724 && function)
        iteration.fn_index[0] = *function;
}

// The file's 3-D settings count only where they had a part in its image.
three_d_settings restored_three_d(const fractal_info& info, const three_d_settings& current) {
    const bool was_transformed = info.image_3d_mode > 0;
    const bool is_3d_type = fractal_type_table[info.settings.iteration.fractal_type].has(uses_3d);
    // From version 5 on, an image that is neither transformed nor of a 3-D type leaves the current
    // 3-D settings alone. Older records go on to the code below even then.
    if (info.version > 4 && !was_transformed && !is_3d_type)
        return current;

    using settings = three_d_settings;
    settings three_d = info.settings.three_d;
    // Without a transform these five come from the current settings, and the rest from the file.
    if (!was_transformed) {
        for (int settings::*member : {&settings::ambient, &settings::randomize, &settings::haze,
                                      &settings::transparent, &settings::transparent_high})
            three_d.*member = current.*member;
    }
    // Moves a value to the nearer end of its range: a crop of 130 becomes 100, and a coarse of 1
    // becomes 3.
    const auto limit = []<class Value>(Value& value, Value low, Value high) {
        value = std::clamp(value, low, high);
    };
    for (int* percent : {&three_d.ambient, &three_d.haze, &three_d.red_crop_left, &three_d.red_crop_right,
                         &three_d.blue_crop_left, &three_d.blue_crop_right})
        limit(*percent, 0, 100);
    limit(three_d.waterline, 0, INT_MAX);
    limit(three_d.smoothing, 0, INT_MAX);
    limit(three_d.filltype, fill_type::surface_grid, fill_type::light_before);
    limit(three_d.coarse, 3, 2000);
    limit(three_d.randomize, 0, 7);
    limit(three_d.stereo, stereo_mode::none, stereo_mode::photo);
    return three_d;
}

// For an enumeration that counts from 0.
template <class Enum>
void default_beyond(Enum& value, Enum last, Enum fallback = {}) {
    // Enum{} is 0, so negative codes are turned down as well as those past the last one.
    if (value < Enum{} || value > last)
        value = fallback;
}

void replace_impossible_values(user_settings& settings) {
    iteration_settings& iteration = settings.iteration;
    // Each function slot falls back to a default of its own, not to a common one.
    for (std::size_t slot = 0; slot < default_fn_index.size(); ++slot)
        default_beyond(iteration.fn_index[slot], fn_id::zero, default_fn_index[slot]);
    default_beyond(iteration.use_initorbit, orbit_start::pixel);
    default_beyond(settings.options.julibrot_3d_mode, julibrot_mode::red_blue);
    default_beyond(settings.options.miim_traversal, miim_order::random_run);
    default_beyond(settings.options.miim_side, miim_branch::right_first);

    iteration.formula_max_fn = std::clamp<int>(iteration.formula_max_fn, 0, default_fn_index.size());
    // Counts of 1, 0 and below all give the default of fresh settings, not the current count.
    if (iteration.maxiter < 2)
        iteration.maxiter = iteration_settings{}.maxiter;
    // The view ends before the literal's closing zero, so a code of 0 is not found and gives one
    // pass too.
    if (std::string_view("12gbt").find(code_of(iteration.passes)) == std::string_view::npos)
        iteration.passes = scan_mode::one_pass;
    if (settings.coloring.outside < outside_coloring::summ)
        settings.coloring.outside = outside_coloring::iter;
}

// A state outside the span from resumable to complete counts as changed parameters. A resumable
// state stands only when there is data to resume with; otherwise the image becomes not resumable.
// A negative time becomes 0.
calc_progress restored_progress(const fractal_info& info, const bytes& resume_data) {
    calc_progress progress;
    progress.calc_time = std::max(info.calc_time, 0);
    progress.calc_state = info.calc_state;
    if (info.calc_state < image_status::resumable || info.calc_state > image_status::complete)
        progress.calc_state = image_status::parameters_changed;
    else if (info.calc_state == image_status::resumable && resume_data.empty())
        progress.calc_state = image_status::not_resumable;
    progress.resume_data = resume_data;
    return progress;
}

} // namespace

restored_image restore_settings(const image_parameters& file, const user_settings& current, int num_colors) {
    fractal_info info = from_file_form(file.record, base_for_old_records(current, num_colors));
    user_settings& settings = info.settings;
    iteration_settings& iteration = settings.iteration;
    const bool for_transform = current.source.image_3d_mode;

    // Checked before restored_three_d and bring_up_to_date, which both index fractal_type_table
    // with the type.
    const bool has_bad_type = !fractal_type_table.contains(iteration.fractal_type);
    if (has_bad_type)
        iteration.fractal_type = fractal_id::mandel;
    if (file.item_name) {
        // A name that comes with a type without a definition is kept as the name of a formula.
        const auto kind = definition_kind_of(iteration.fractal_type).value_or(definition_kind::formula);
        definition_of(settings, kind).name = *file.item_name;
    }
    settings.three_d = for_transform ? current.three_d : restored_three_d(info, current.three_d);
    bring_up_to_date(info);
    replace_impossible_values(settings);

    // Only the low byte of the file's flag counts: 0x0001 is on, but 0x0100 is off.
    iteration.float_flag = for_transform ? current.iteration.float_flag : (info.use_float & 0xff) != 0;
    iteration.invert_values_set = iteration.invert_radius != 0 ? 3 : 0;
    // Replaces the current ranges even when the file has none, so that they do not linger.
    settings.coloring.ranges = file.ranges;
    settings.source.lacks_fractal_info = file.lacks_fractal_info;
    settings.source.loaded_3d_flag = !for_transform && info.image_3d_mode > 0;
    return {settings, restored_progress(info, file.resume_data), has_bad_type};
}

} // namespace varquin
