/*
 * Moves option values between the settings and the dialogs, and turns typed text into values and
 * back. A dialog starts from a copy of the settings; storing the edited copy writes it back and
 * flags the image for recalculation where a change calls for it. The readers take the user's text,
 * caution through the host when it makes no sense, and leave the storing to the store functions. A
 * changed view window clears the canvas instead of flagging it.
 */
#include "explorer/calculation_options.h"

#include "base/convert.h"
#include "explorer/typed_text.h"

#include <fmt/core.h>

#include <bit>
#include <cstdlib>
#include <utility>

namespace varquin {
namespace {

// Decides whether storing a new seed makes the image out of date; for other types the seed is
// stored without a recalculation.
bool uses_random_seed(fractal_id type) {
    return type == fractal_id::plasma || type == fractal_id::diffusion || type == fractal_id::cellular;
}

// Radius, centre x, centre y: `set_inversion` unpacks the array in the same order.
std::array<double, 3> inversion_of(const iteration_settings& iteration) {
    return {iteration.invert_radius, iteration.invert_center_x, iteration.invert_center_y};
}

void set_inversion(iteration_settings& iteration, const std::array<double, 3>& values) {
    iteration.invert_radius = values[0];
    iteration.invert_center_x = values[1];
    iteration.invert_center_y = values[2];
    // A radius of zero marks no values as set, even though the centre is still stored above.
    iteration.invert_values_set = iteration.invert_radius == 0 ? 0 : 3;
}

// The words are tried first, so a text such as "auto" never reaches the number reader and causes
// no caution there.
template <class Number>
void read_word_or_number(host& user, const std::string& text, Number& value,
                         std::initializer_list<word_meaning<Number>> words) {
    if (const std::optional<Number> meant = meaning_of(text, words))
        value = *meant;
    else
        read_typed_number(user, text, value, after_junk::take_leading_number);
}

} // namespace

basic_options_values::basic_options_values(const user_settings& settings)
    : passes(settings.iteration.passes), inside(settings.coloring.inside), outside(settings.coloring.outside),
      maxiter(settings.iteration.maxiter), logmap(settings.coloring.logmap),
      biomorph(settings.coloring.biomorph), decomp(settings.coloring.decomp),
      fillcolor(settings.coloring.fillcolor), orbitdelay(settings.options.orbitdelay) {}

void store_basic_options(explorer& state, const basic_options_values& values) {
    user_settings& settings = state.settings;
    // This has to come before the assignments, which would wipe out the difference. Any differing
    // value counts, `orbitdelay` included.
    if (values != basic_options_values(settings))
        flag_for_recalculation(state);
    settings.iteration.passes = values.passes;
    settings.iteration.maxiter = values.maxiter;
    settings.coloring.inside = values.inside;
    settings.coloring.outside = values.outside;
    settings.coloring.logmap = values.logmap;
    settings.coloring.biomorph = values.biomorph;
    settings.coloring.decomp = values.decomp;
    settings.coloring.fillcolor = values.fillcolor;
    settings.options.orbitdelay = values.orbitdelay;
}

// Rounds down to a power of two: 100 gives 64, and 256 stays 256. Values below 2, negative ones
// among them, give 0 before the cast to unsigned could make them large.
int decomposition_for(int scale_value) {
    return scale_value < 2 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(scale_value)));
}

// The symmetry comes from the progress of the calculation, not from the settings. `is_built_in`
// stays false, because these are the current values and not the defaults.
extended_options_values extended_options_of(const explorer& state) {
    const user_settings& settings = state.settings;
    return {.finattract = settings.iteration.finattract,
            .potential_max_color = settings.coloring.potential_max_color,
            .potential_slope = settings.coloring.potential_slope,
            .potential_bailout = settings.coloring.potential_bailout,
            .distest = settings.coloring.distest,
            .distest_width = settings.coloring.distest_width,
            .invert = inversion_of(settings.iteration),
            .cycle_from = settings.cycling.cyclerange,
            .cycle_to = settings.cycling.cyclerange_high,
            .sixteen_bit = settings.coloring.potential_16bit,
            .periodicity = settings.iteration.periodicity,
            .symmetry = state.progress.calc_symmetry,
            .rseed = settings.options.rseed,
            .showdot = settings.options.showdot};
}

// Compares three states: what the dialog showed, what the user left in it, and what the setting
// holds now. Only the first two decide whether a value is written.
void store_extended_options(explorer& state, const extended_options_values& shown,
                            const extended_options_values& edited) {
    using values = extended_options_values;
    user_settings& settings = state.settings;
    // True when that changes the setting.
    const auto store = [&](auto member, auto& setting) {
        // With 5 shown and 5 left, a setting that has meanwhile become 9 stays 9. With 5 shown and
        // 7 entered, 7 is written, and the result is true unless the setting was 7 already.
        return edited.*member != shown.*member && std::exchange(setting, edited.*member) != edited.*member;
    };

    bool changed = store(&values::finattract, settings.iteration.finattract);
    // `|=` evaluates its right side even when `changed` is already true; a short-circuiting `||`
    // would skip the remaining stores after the first change.
    changed |= store(&values::potential_max_color, settings.coloring.potential_max_color);
    changed |= store(&values::potential_slope, settings.coloring.potential_slope);
    changed |= store(&values::potential_bailout, settings.coloring.potential_bailout);
    changed |= store(&values::distest, settings.coloring.distest);
    changed |= store(&values::distest_width, settings.coloring.distest_width);
    changed |= store(&values::sixteen_bit, settings.coloring.potential_16bit);
    changed |= store(&values::periodicity, settings.iteration.periodicity);
    changed |= store(&values::symmetry, state.progress.calc_symmetry);
    // `store` stands on the left of `&&` so that the seed is kept for every type, while only some
    // types need a new image for it.
    changed |=
        store(&values::rseed, settings.options.rseed) && uses_random_seed(settings.iteration.fractal_type);
    // The settings hold the inversion as three separate fields, so it is stored into a local array
    // first and unpacked afterwards. Editing one of the three numbers therefore writes all three.
    if (std::array inversion = inversion_of(settings.iteration); store(&values::invert, inversion)) {
        set_inversion(settings.iteration, inversion);
        changed = true;
    }
    if (changed)
        flag_for_recalculation(state);

    // The results are ignored here: neither colour cycling nor the show-dot colour makes the image
    // out of date.
    store(&values::cycle_from, settings.cycling.cyclerange);
    store(&values::cycle_to, settings.cycling.cyclerange_high);
    store(&values::showdot, settings.options.showdot);
}

std::string inversion_text(double value) {
    return value == automatic_inversion ? "auto" : real_text(value);
}

std::string periodicity_text(int value) {
    // Other values keep an explicit sign, so 2 is shown as "+2" and -2 as "-2".
    return value == -1 ? "Show" : value == 0 ? "No" : value == 1 ? "Yes" : fmt::format("{:+}", value);
}

std::string symmetry_text(symmetry_code value) {
    // Indexed by the symmetry code, so the order must follow the enumeration from `none` to `pi`;
    // the range test keeps other codes from indexing past the end.
    constexpr std::array names = {"None", "Xaxis", "Yaxis", "XYaxis", "Origin", "PI"};
    return value >= symmetry_code::none && value <= symmetry_code::pi ? names[code_of(value)] : "Unknown";
}

void read_slope(host& user, const std::string& text, double& value) {
    read_typed_number(user, text, value, after_junk::take_leading_number);
}

void read_inversion(host& user, const std::string& text, double& value) {
    read_word_or_number(user, text, value, {{"auto", automatic_inversion}});
}

// The words are those that `periodicity_text` writes for -1, 0 and 1; other values are read as
// numbers.
void read_periodicity(host& user, const std::string& text, int& value) {
    read_word_or_number(user, text, value, {{"show", -1}, {"no", 0}, {"yes", 1}});
}

void read_symmetry(host& user, const std::string& text, symmetry_code& value) {
    using enum symmetry_code;
    const std::optional meant = meaning_of<symmetry_code>(text, {{"xaxis", x_axis},
                                                                 {"xyaxis", xy_axes},
                                                                 {"XYaxis", xy_axes},
                                                                 {"yaxis", y_axis},
                                                                 {"origin", origin},
                                                                 {"pi", pi},
                                                                 {"none", none}});
    if (!meant)
        user.show_message(message_kind::caution, cannot_resolve("symmetry", text));
    // A text that is not understood resets the symmetry to none instead of keeping the former
    // value.
    value = meant.value_or(none);
}

// A text without a leading number gives 0, because that is what `strtoll` returns. 3000000000 does
// not fit an `int`, so it brings a caution and `value` stays as it was, as does a number too long
// even for `long long`, which `strtoll` clamps.
void read_rseed(host& user, const std::string& text, int& value) {
    // Any text will do as a seed, as long as the number that it starts with can be kept.
    if (const long long seed = std::strtoll(text.c_str(), nullptr, 10); std::in_range<int>(seed))
        value = static_cast<int>(seed);
    else
        user.show_message(message_kind::caution, cannot_resolve("integer", text));
}

void read_showdot(host& user, const std::string& text, int& value) {
    read_word_or_number(user, text, value, {{"off", -1}});
}

bool read_view_ratio(host& user, const std::string& text, float& value) {
    const typed_number<float> number = scan_typed_number<float>(text);
    // Validity is tested first, so that `leading` is read only for a valid number. 0.001 itself is
    // refused, and a refusal leaves `value` untouched.
    if (!number.is_valid || *number.leading <= 0.001F) {
        user.show_message(message_kind::caution, cannot_resolve(a_real_number, text));
        return false;
    }
    value = *number.leading;
    return true;
}

void store_view_window(explorer& state, const view_window_settings& shown, view_window_settings edited) {
    if (edited == shown)
        return;
    fit_canvas_to_window(state);
    // Read after the canvas has been fitted, so that the view window covers the canvas at its
    // present size.
    const extent size = state.canvas.canvas_size();
    state.canvas.set_view_window({0, 0, size.width, size.height});
    clear_screen(state);

    // The aspect ratio follows the window, which may have been resized meanwhile.
    if (edited.final_aspect_ratio == shown.final_aspect_ratio)
        edited.final_aspect_ratio = state.settings.window.final_aspect_ratio;
    // This replaces the whole group, so it must follow the lines above, which still read the
    // current aspect ratio from it.
    state.settings.window = edited;
}

} // namespace varquin
