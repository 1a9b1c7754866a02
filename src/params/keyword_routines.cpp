/*
 * Applies the values of single options to the settings and the palette. A routine takes the value
 * already parsed in several ways, picks the form it needs, and returns false to refuse it. Small
 * helpers join the steps of checking and storing. The flags in `given` link the routines: corners,
 * parameters and functions set them, and "type" then leaves those values alone, so these options
 * may come in either order. Some routines also change `effects`, or mark a failure as already
 * reported.
 */
#include "params/keywords.h"

#include "base/convert.h"
#include "base/file_names.h"
#include "base/text.h"
#include "fractals/type_table.h"
#include "imagefile/tiles.h"
#include "palette/map_file.h"
#include "params/colors_text.h"
#include "settings/view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace varquin {
namespace {

// The first field, when it really is an integer.
std::optional<int> strict_int(const option_value& value) {
    // A field that is no integer can carry a marker in first_int. It is filtered out here so that
    // it cannot be stored as a colour or a count.
    return value.first_int != not_an_integer ? value.first_int : std::nullopt;
}

template <class Setting, class Value>
bool store(Setting& setting, const std::optional<Value>& value) {
    // An empty value leaves the setting as it was and makes the option refused. The cast checks no
    // range, so limits must be tested before the call.
    if (value)
        setting = static_cast<Setting>(*value);
    return value.has_value();
}

// The position of a word in a list.
template <class Words>
std::optional<int> position_in(const Words& words, std::string_view word) {
    // Callers use the position as a code, so the order of a word list must follow the values it
    // stands for.
    const auto found = std::ranges::find(words, word);
    return found != std::end(words) ? std::optional(static_cast<int>(found - std::begin(words)))
                                    : std::nullopt;
}

// Integer fields, at least one.
std::optional<std::vector<int>> some_integers(const option_value& value) {
    // A result is never an empty list, which lets callers use front() without a test.
    return value.fields.empty() ? std::nullopt : value.integers();
}

// Numeric fields, as many as one of the counts.
std::optional<std::vector<double>> counted_reals(const option_value& value,
                                                 std::initializer_list<std::size_t> counts) {
    // With the counts 4 and 6, for example, five numbers are refused whatever their values.
    return std::ranges::count(counts, value.fields.size()) != 0 ? value.reals() : std::nullopt;
}

} // namespace

std::optional<std::string> fractdir_from_environment() {
    for (const char* variable : {"VARQUINDIR", "FRACTDIR"}) {
        // The first variable that is set wins, even if it is set to an empty text.
        if (const char* value = std::getenv(variable))
            return value;
    }
    return std::nullopt;
}

bool apply_fractdir(option& given) {
    if (given.value.text.size() > 63)
        return false;
    std::string& fractdir = given.settings().program.fractdir;
    // The environment overrides the value in the option.
    fractdir = fractdir_from_environment().value_or(std::string(given.value.text));
    // A missing directory brings a message, but the name is kept and the option counts as
    // accepted.
    if (!is_directory(fractdir))
        given.target.user.acknowledge(fmt::format(
            "The \"fractdir\" directory \"{}\"\ndoes not exist. Set the environment variable \"FRACTDIR\"\n"
            "and/or the initialization file option \"fractdir=\" to\n"
            "a valid directory that contains the ancillary files.",
            fractdir));
    return true;
}

bool apply_reset(option& given) {
    // The defaults are restored before the number is checked, so they stay restored even if the
    // release is refused.
    reset_fractal_defaults(given.settings(), given.target.colors);
    return given.value.first_int >= 0 && store(given.settings().options.release, given.value.first_int);
}

bool apply_filename(option& given) {
    image_source& source = given.settings().source;
    // A bare extension names no file.
    if (given.value.first_char == '.') {
        given.effects = no_change;
        // A dot and up to three more characters, such as ".gif", are accepted without any change.
        return given.value.text.size() <= 4;
    }
    if (given.value.text.size() > max_path_length ||
        (given.mode == option_mode::chosen_entry && !source.image_3d_mode))
        return false;
    source.image_file_name = given.value.text;
    source.filename_given = true;
    return true;
}

bool apply_makemig(option& given) {
    const std::vector<option_field>& fields = given.value.fields;
    if (fields.size() < 2 || !fields[0].integer || !fields[1].integer)
        return false;
    // make_mig is given the user interface to report through, so its failure is marked as
    // reported.
    given.failure_reported = !make_mig(*fields[0].integer, *fields[1].integer,
                                       given.settings().program.fractdir, given.target.user);
    return !given.failure_reported;
}

bool apply_map(option& given) {
    if (given.value.text.size() > max_path_length)
        return false;
    const std::string name(given.value.text);
    palette_state& colors = given.target.colors;
    // A map that fails to load does not refuse the option; the names and flags of the earlier one
    // simply stay.
    if (load_and_keep_map(name, given.settings().program.fractdir, colors, given.target.user)) {
        colors.map_given = true;
        colors.map_file_name = name;
    }
    return true;
}

bool apply_colors(option& given) {
    const std::string_view text = given.value.text;
    palette_state& colors = given.target.colors;
    if (text.starts_with('@')) {
        const std::string name(text.substr(1));
        if (text.size() > max_path_length ||
            !read_map_file(name, given.settings().program.fractdir, colors, given.target.user))
            return false;
        // In 3D mode the file is also remembered as the map in use, as apply_map does.
        if (given.settings().source.image_3d_mode) {
            colors.map_given = true;
            colors.map_file_name = name;
        }
    } else if (store(colors.palette, parse_colors_value(text))) {
        colors.palette_changed = palette_origin::color_list;
    } else {
        return false;
    }
    // Both forms end here, with the new palette in place: it is copied as the saved one before the
    // screen is told to take it over.
    colors.saved_palette = colors.palette;
    colors.colors_loaded = true;
    given.target.user.store_palette();
    return true;
}

bool apply_debug(option& given) {
    if (const std::optional<int> value = given.value.first_int) {
        // The lowest bit is a flag of its own: 11 is stored as mode 10 with the flag on.
        given.settings().program.debug = debug_mode{*value & ~1};
        given.settings().program.debug_aux = (*value & 1) != 0;
    }
    return given.value.first_int.has_value();
}

bool apply_showdot(option& given) {
    if (given.value.first_int)
        given.settings().options.showdot = std::max(*given.value.first_int, 0);
    return given.value.first_int.has_value();
}

bool apply_rseed(option& given) {
    type_options& options = given.settings().options;
    // A refused value does not clear the mark left by an earlier seed.
    options.rseed_given |= given.value.first_int.has_value();
    return store(options.rseed, given.value.first_int);
}

bool apply_cyclerange(option& given) {
    const auto values = given.value.integers();
    if (!values)
        return false;
    // Without numbers the range is 1 to 255, and a single number replaces the lower end.
    const int low = values->empty() ? 1 : (*values)[0];
    const int high = values->size() < 2 ? 255 : (*values)[1];
    const int last = given.target.colors.num_colors - 1;
    // The lower end must stay below the last colour: with 256 colours it may be at most 254. With
    // 16 colours the assumed upper end of 255 is itself refused, so both numbers are needed there.
    if (low < 0 || low > high || low >= last || high > last)
        return false;
    given.settings().cycling = {low, high};
    return true;
}

bool apply_type(option& given) {
    std::string_view name = given.value.text;
    if (name.ends_with('*'))
        name.remove_suffix(1);
    // A solid IFS shares the type of a flat one, so both names lead to the same row.
    const fractal_type_row* row = find_type(name == "ifs3d" ? "ifs" : name);
    if (!row)
        return false;
    user_settings& settings = given.settings();
    settings.iteration.fractal_type = row->type;
    // Values given before "type" survive it, and those not given follow the new type.
    if (!settings.given.corners_given)
        settings.view = default_view(*row);
    if (!settings.given.params_given)
        set_default_params(*row, settings.iteration.params);
    // A bifurcation type may bring its own first function, which an explicit "function" overrides.
    if (const auto function = bifurcation_function(row->type); function && !settings.given.function_given)
        settings.iteration.fn_index[0] = *function;
    return true;
}

bool apply_params(option& given) {
    type_params& params = given.settings().iteration.params;
    const auto values = given.value.reals();
    // Checked before anything is cleared, so a refused list leaves the old parameters in place.
    if (!values || values->size() > params.size())
        return false;
    // Parameters that are not named become 0, which is why add_params can drop trailing zeros.
    params = {};
    std::ranges::copy(*values, params.begin());
    given.settings().given.params_given = true;
    return true;
}

bool apply_function(option& given) {
    fn_slots& slots = given.settings().iteration.fn_index;
    // Surplus names are ignored, and slots without a name keep their function.
    for (std::size_t i = 0; i < std::min(slots.size(), given.value.fields.size()); ++i)
        select_fn_by_name(slots[i], given.value.fields[i].text);
    given.settings().given.function_given = true;
    return true;
}

bool apply_corners(option& given) {
    user_settings& settings = given.settings();
    // For this type the corners are accepted unread and the view stays as it is.
    if (settings.iteration.fractal_type == fractal_id::cellular)
        return true;
    const auto values = counted_reals(given.value, {4, 6});
    if (!values)
        return false;
    const std::vector<double>& v = *values;
    settings.view = v.size() == 4 ? upright_view(v[0], v[1], v[2], v[3])
                                  : view_corners{v[0], v[1], v[2], v[3], v[4], v[5]};
    // Makes entry_options describe the view by its corners again.
    settings.given.use_center_mag = false;
    settings.given.corners_given = true;
    return true;
}

bool apply_center_mag(option& given) {
    const auto values = counted_reals(given.value, {0, 3});
    // The magnification must be positive and not so small that 4 divided by it overflows: 1e-320
    // is refused. A NaN fails the first comparison and is refused too.
    if (!values || (!values->empty() && !(values->back() > 0 && std::isfinite(4 / values->back()))))
        return false;
    user_settings& settings = given.settings();
    settings.given.use_center_mag = true;
    if (values->empty()) {
        // Without numbers the option just selects how the view is written later; the view itself
        // stays, so the image is not affected.
        given.effects = no_change;
    } else {
        settings.view = center_mag_to_corners({{(*values)[0], (*values)[1]}, (*values)[2]});
        settings.given.corners_given = true;
    }
    return true;
}

// reduction/aspect/crop/width/height, each of which may be left out.
bool apply_viewwindows(option& given) {
    std::vector<option_field> fields = given.value.fields;
    const auto integers =
        std::ranges::count_if(fields, [](const option_field& f) { return f.integer.has_value(); });
    const auto reals =
        std::ranges::count_if(fields, [](const option_field& f) { return f.real.has_value(); });
    // At most four integers fit, for all fields but the crop word. Numbers with a fraction have
    // two places, the reduction and the aspect ratio.
    if (fields.size() > 5 || integers > 4 || reals - integers > 2)
        return false;

    view_window_settings window{.view_window = true, .final_aspect_ratio = given.target.canvas_aspect};
    // An unknown word for the crop leaves it on, because an empty yes_no differs from false.
    window.view_crop = fields.size() < 3 || given.value.yes_no != false;
    // Pads the copied list, so that the fields left out can be read below as empty ones.
    fields.resize(5);
    // 1e38 is still within the range of a float, so the conversion cannot overflow.
    const auto single = [](double value) { return static_cast<float>(std::min(value, 1e38)); };
    // A missing field compares as smaller than any number, so the default remains, as it does for
    // a value near zero.
    if (fields[0].real > 0.001)
        window.view_reduction = single(*fields[0].real);
    if (fields[1].real > 0.001)
        window.final_aspect_ratio = single(*fields[1].real);
    window.view_x_size = std::max(fields[3].integer.value_or(0), 0);
    window.view_y_size = std::max(fields[4].integer.value_or(0), 0);
    given.settings().window = window;
    return true;
}

bool apply_initorbit(option& given) {
    iteration_settings& iteration = given.settings().iteration;
    if (given.value.text == "pixel") {
        iteration.use_initorbit = orbit_start::pixel;
        return true;
    }
    const auto values = counted_reals(given.value, {2});
    if (values) {
        iteration.use_initorbit = orbit_start::given_point;
        iteration.initial_orbit_point = {(*values)[0], (*values)[1]};
    }
    return values.has_value();
}

// Up to four numbers for the parameters, and words for the method, in any order.
bool apply_miim(option& given) {
    constexpr std::string_view words[] = {"breadth", "depth", "walk", "run", "left", "right"};
    // The work is done on copies, so a wrong word late in the list leaves the settings as they
    // were.
    type_params params = given.settings().iteration.params;
    type_options options = given.settings().options;
    std::size_t numbers = 0;
    for (std::string_view field : split(given.value.text, '/')) {
        // The result is 6 when no word fits. Starting with the word is enough, so longer spellings
        // are accepted.
        const auto word =
            std::ranges::find_if(words, [&](std::string_view w) { return field.starts_with(w); }) - words;
        // For "walk/0.5/left" the first parameter becomes 0.5, the order 2 and the side 0. A fifth
        // number is no longer taken here and, matching no word, is refused.
        if (field.find_first_of("0123456789-.+") == 0 && numbers < 4)
            params[numbers++] = take_real(field).value_or(0);
        else if (word < 4)
            options.miim_traversal = static_cast<miim_order>(word);
        else if (word < 6)
            options.miim_side = static_cast<miim_branch>(word - 4);
        else
            return false;
    }
    given.settings().iteration.params = params;
    given.settings().options = options;
    return true;
}

bool apply_orbitname(option& given) {
    const fractal_type_row* row = find_type(given.value.text);
    // An unknown name gives a null row, which has to be turned away before the row is used below.
    if (std::ranges::count(list_orbit_types(), row) == 0)
        return false;
    given.settings().julibrot.julibrot_orbit_type = row->type;
    return true;
}

bool apply_3dmode(option& given) {
    return store(given.settings().options.julibrot_3d_mode, position_in(juli3Doptions, given.value.text));
}

bool apply_julibrot3d(option& given) {
    const auto values = given.value.reals();
    // The first number ends up in an integer field, so a value beyond that range is refused.
    if (!values || (!values->empty() && std::abs(values->front()) > INT32_MAX))
        return false;
    julibrot_settings& julibrot = given.settings().julibrot;
    // The other targets are real numbers, so this one goes through a real variable and is
    // converted after the loop.
    double z_pixels = julibrot.julibrot_z_pixels;
    const std::array targets = {&z_pixels,
                                &julibrot.julibrot_origin,
                                &julibrot.julibrot_depth,
                                &julibrot.julibrot_height,
                                &julibrot.julibrot_width,
                                &julibrot.julibrot_dist};
    // Fields that are left out keep their present values.
    for (std::size_t i = 0; i < std::min(values->size(), targets.size()); ++i)
        *targets[i] = (*values)[i];
    julibrot.julibrot_z_pixels = saturate(z_pixels);
    return true;
}

bool apply_bailout(option& given) {
    // An entry must be able to bring back whatever a dialog or "decomp" has stored.
    const bool in_entry = given.mode == option_mode::chosen_entry || given.mode == option_mode::named_entry;
    const std::optional<int> value = given.value.first_int;
    // A bailout of 2 is accepted in an entry but refused elsewhere. A missing number fails the
    // first comparison in both cases.
    return (in_entry ? value > 0 : value >= 4 && value <= 32000) &&
           store(given.settings().iteration.bailout, value);
}

bool apply_inside(option& given) {
    struct method {
        std::string_view word;
        // True for words that may be longer in the option: "eps" takes "epsiloncross", while
        // "bof60" must match as a whole.
        bool may_go_on;
        inside_coloring code;
    };
    using enum inside_coloring;
    constexpr method methods[] = {{"zmag", false, zmag},      {"bof60", false, bof60},
                                  {"bof61", false, bof61},    {"eps", true, epsilon_cross},
                                  {"star", true, star_trail}, {"per", true, period},
                                  {"maxiter", false, maxiter}};
    inside_coloring& inside = given.settings().coloring.inside;
    for (const auto& [word, may_go_on, code] : methods) {
        if (may_go_on ? given.value.text.starts_with(word) : given.value.text == word)
            return store(inside, std::optional(code));
    }
    // Anything that is not one of the words has to be an integer.
    return store(inside, strict_int(given.value));
}

bool apply_outside(option& given) {
    constexpr std::string_view words[] = {"iter", "real", "imag", "mult", "summ"};
    const std::optional<int> word = position_in(words, given.value.text);
    // The words stand for -1 downwards in list order, so "summ" at position 4 becomes -5, the
    // lowest number allowed below.
    const std::optional<int> code = word ? std::optional(-1 - *word) : given.value.first_int;
    return code >= -5 && code <= 255 && store(given.settings().coloring.outside, code);
}

bool apply_fillcolor(option& given) {
    return store(given.settings().coloring.fillcolor,
                 given.value.text == "normal" ? std::optional(-1) : strict_int(given.value));
}

bool apply_passes(option& given) {
    const char letter = given.value.first_char;
    // One letter decides and is stored as the code, so "guess" works the same as "g".
    return position_in(std::array{"1", "2", "g", "b", "t"}, {&letter, 1}) &&
           store(given.settings().iteration.passes, std::optional(letter));
}

bool apply_periodicity(option& given) {
    int& periodicity = given.settings().iteration.periodicity;
    // Set before any check, so "y" has nothing left to do, and a refused value also leaves 1.
    periodicity = 1;
    if (!given.value.first_int)
        return false;
    // A 0 is treated like "n". "s" gives -1, and other values must be integers.
    switch (given.value.first_int == 0 ? 'n' : given.value.first_char) {
    case 'n': return store(periodicity, std::optional(0));
    case 'y': return true;
    case 's': return store(periodicity, std::optional(-1));
    default: return store(periodicity, strict_int(given.value));
    }
}

bool apply_logmap(option& given) {
    const char letter = given.value.first_char;
    const std::optional<int> number = given.value.first_int;
    // The letter takes precedence over the number: "y" stores 1, "n" 0 and "o" -1.
    return number && store(given.settings().coloring.logmap, std::optional(letter == 'y'   ? 1
                                                                           : letter == 'n' ? 0
                                                                           : letter == 'o' ? -1
                                                                                           : *number));
}

bool apply_decomp(option& given) {
    const auto values = some_integers(given.value);
    if (!values)
        return false;
    coloring_settings& coloring = given.settings().coloring;
    coloring.decomp = values->front();
    coloring.decomp_bailout = values->size() > 1 ? (*values)[1] : 0;
    // The second number also replaces the general bailout, and that copy is the one entry_options
    // writes.
    if (values->size() > 1)
        given.settings().iteration.bailout = coloring.decomp_bailout;
    return true;
}

bool apply_distest(option& given) {
    const auto values = some_integers(given.value);
    if (!values)
        return false;
    given.settings().coloring.distest = values->front();
    // A single number brings the usual width back rather than keeping an earlier one.
    given.settings().coloring.distest_width = values->size() > 1 ? (*values)[1] : default_distest_width;
    return true;
}

// colour/slope/bailout/16bit. Each number is whatever its field starts with.
bool apply_potential(option& given) {
    coloring_settings& coloring = given.settings().coloring;
    const std::vector<std::string_view> fields = split(given.value.text, '/');
    const std::array targets = {&coloring.potential_max_color, &coloring.potential_slope,
                                &coloring.potential_bailout};
    // Cleared first, so an option without the fourth field turns the 16-bit form off.
    coloring.potential_16bit = false;
    for (std::size_t i = 0; i < std::min(fields.size(), targets.size()); ++i) {
        std::string_view field = fields[i];
        const bool is_slope = i == 1;
        // An empty field is refused at the end of the value but counts as 0 before it: "255//200"
        // gives 255, 0 and 200. Fields are stored as they are read, so those before a refused one
        // have already changed.
        if ((field.empty() && i + 1 == fields.size()) || (is_unstorable_number(field) && !parse_real(field)))
            return false;
        *targets[i] =
            is_slope ? take_real(field).value_or(0) : static_cast<double>(take_integer(field).value_or(0));
    }
    coloring.potential_16bit = fields.size() == 4 && fields[3] == "16bit";
    // A fourth field must be "16bit", and a fifth is never accepted.
    return fields.size() <= 3 || coloring.potential_16bit;
}

bool apply_invert(option& given) {
    const auto values = counted_reals(given.value, {1, 3});
    if (!values)
        return false;
    iteration_settings& iteration = given.settings().iteration;
    iteration.invert_radius = values->front();
    // A radius of 0 turns the inversion off. Otherwise the count is kept: 1 means that the centre
    // is still to be chosen, and 3 that it was given.
    iteration.invert_values_set = values->front() == 0 ? 0 : static_cast<int>(values->size());
    if (values->size() == 3) {
        iteration.invert_center_x = (*values)[1];
        iteration.invert_center_y = (*values)[2];
    }
    return true;
}

bool apply_symmetry(option& given) {
    constexpr std::string_view words[] = {"none", "xaxis", "yaxis", "xyaxis", "origin", "pi"};
    return store(given.settings().iteration.symmetry, position_in(words, given.value.text));
}

// Rising limits, where -n before a limit asks for stripes n counts wide.
bool apply_ranges(option& given) {
    const auto values = given.value.integers();
    if (!values)
        return false;
    std::vector<int> ranges;
    int limit = 0;
    for (auto value = values->begin(); value != values->end(); ++value) {
        if (*value < 0) {
            // A stripe width of up to 16383 is allowed, and a limit must follow it.
            if (*value < -16383 || value + 1 == values->end())
                return false;
            // Stores the mark and the width, then steps on to the limit: "-5/20/40" becomes -1, 5,
            // 20, 40, which ranges_value turns back.
            ranges.insert(ranges.end(), {-1, -*value++});
        }
        // Equal limits pass. As the limit starts at 0, a second negative number in a row is
        // refused here.
        if (*value < limit)
            return false;
        ranges.push_back(limit = *value);
    }
    // An empty list, or one that ends at 0, is refused and keeps the earlier ranges.
    if (limit != 0)
        given.settings().coloring.ranges = ranges;
    return limit != 0;
}

bool apply_3d(option& given) {
    image_source& source = given.settings().source;
    const bool overlay = given.value.text == "overlay";
    if (!overlay && !given.value.yes_no)
        return false;
    // An overlay needs an image to lie on. Without one the 3D mode is still turned on, but the
    // overlay mark stays as it was.
    source.overlay |= overlay && given.target.image_exists;
    source.image_3d_mode = overlay || *given.value.yes_no;
    // All 3D settings start again from their defaults, even for "3d=no", so options that change
    // them must come later.
    given.settings().three_d = {};
    if (source.image_3d_mode)
        given.effects |= transform_requested;
    return true;
}

bool apply_transparent(option& given) {
    const auto values = some_integers(given.value);
    if (!values)
        return false;
    given.settings().three_d.transparent = values->front();
    // A single number is both ends of the range: "5" gives 5 to 5.
    given.settings().three_d.transparent_high = (*values)[values->size() > 1 ? 1 : 0];
    return true;
}

bool apply_background(option& given) {
    const auto values = given.value.integers();
    if (!values || values->size() != 3 ||
        std::ranges::any_of(*values, [](int v) { return v < 0 || v > 255; }))
        return false;
    const auto component = [&](int i) { return static_cast<std::uint8_t>((*values)[i]); };
    given.settings().three_d.background = {component(0), component(1), component(2)};
    return true;
}

} // namespace varquin
