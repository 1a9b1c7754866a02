/*
 * Changes the fractal type and gives it suitable defaults, lists the names on offer, and decides
 * what the user is asked for next. A choice resets the type being left, switches, resets the new
 * type and fills in a bifurcation function, all inside one comparison of the settings before and
 * after. With parameter forwarding on, most of that resetting is skipped. Types are looked up
 * through their offered row, so that a type and its float twin count as the same choice.
 */
#include "explorer/choose_type.h"

#include "base/text.h"
#include "explorer/definitions.h"
#include "fractals/type_table.h"
#include "settings/view.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace varquin {
namespace {

auto image_shape(const user_settings& settings) {
    // These are copies, because the types in them are replaced below by their offered twins.
    // Switching between twins then does not count as a change.
    iteration_settings iteration = settings.iteration;
    julibrot_settings julibrot = settings.julibrot;
    for (fractal_id* type : {&iteration.fractal_type, &julibrot.julibrot_orbit_type}) {
        if (fractal_type_table.contains(*type))
            *type = offered_row(*type).type;
    }
    const type_options& options = settings.options;
    // `std::tuple` holds values here; with `std::tie` the snapshot taken before a change would
    // follow the settings and compare equal afterwards.
    return std::tuple(settings.view, iteration, julibrot, options.julibrot_3d_mode, options.miim_traversal,
                      options.miim_side);
}

// A julibrot is excepted because it still needs an orbit type, even if its row has no parameters
// or functions.
bool has_nothing_to_set(const fractal_type_row& row) {
    return row.params.empty() && row.fn_count == 0 && row.type != fractal_id::julibrot;
}

} // namespace

// A row that is not offered and has no float twin is returned itself, so the result need not be an
// offered one.
const fractal_type_row& offered_row(fractal_id type) {
    const fractal_type_row& row = fractal_type_table[type];
    return row.is_offered() || row.float_twin == fractal_id::no_type ? row
                                                                     : fractal_type_table[row.float_twin];
}

std::vector<std::string> offered_type_names() {
    std::vector<std::string> names;
    for (const fractal_type_row& row : fractal_type_table) {
        if (row.is_offered())
            names.emplace_back(row.name);
    }
    std::ranges::sort(names, compare_names);
    return names;
}

std::vector<std::string> orbit_type_names() {
    std::vector<std::string> names = offered_type_names();
    // The names come from rows of the table, so the lookup is dereferenced without a test. Erasing
    // keeps the sorted order.
    std::erase_if(names, [](const std::string& name) { return !find_type(name)->has(julibrot_orbit); });
    return names;
}

// Compares the net effect, so a change that is undone before `change` returns flags nothing.
void flag_if_changed(explorer& state, const std::function<void()>& change) {
    const auto before = image_shape(state.settings);
    change();
    if (image_shape(state.settings) != before)
        flag_parameters_changed(state);
}

void set_type_defaults(explorer& state) {
    user_settings& settings = state.settings;
    const fractal_type_row& row = offered_row(settings.iteration.fractal_type);
    settings.source.image_3d_mode = false;
    settings.source.shows_transform = false;

    settings.view = default_view(row);
    const float canvas_aspect = state.canvas.canvas_size().aspect();
    // The crop works on the default view, so it must come after that has been set.
    if (settings.window.view_crop && settings.window.final_aspect_ratio != canvas_aspect)
        aspect_ratio_crop(settings.view, canvas_aspect, settings.window.final_aspect_ratio);

    set_default_params(row, settings.iteration.params);
    // A function that was given explicitly survives the defaults.
    if (!settings.given.function_given)
        settings.iteration.fn_index = default_fn_index;
}

void set_bifurcation_function(user_settings& settings) {
    if (settings.given.function_given)
        return;
    if (const auto function = bifurcation_function(settings.iteration.fractal_type)) {
        settings.iteration.fn_index[0] = *function;
        // From here on the function counts as given, so that a later `set_type_defaults` does not
        // replace it.
        settings.given.function_given = true;
    }
}

void type_chooser::choose(explorer& state, const fractal_type_row& row) {
    user_settings& settings = state.settings;
    fractal_id& type = settings.iteration.fractal_type;
    const fractal_id previous = type;
    const bool forwarding = settings.program.param_forwarding;

    flag_if_changed(state, [&] {
        // Cleared first; otherwise the defaults would keep the old functions and
        // `set_bifurcation_function` would do nothing.
        settings.given.function_given = false;
        // This returns the extra parameters of the type that is left to their defaults.
        if (!forwarding && fractal_type_table.contains(previous))
            set_type_defaults(state);
        type = row.type;
        // Forwarding carries the parameters over to the new type, unless that type has nothing to
        // set.
        if (!forwarding || has_nothing_to_set(row))
            set_type_defaults(state);
        // Comes after the defaults: run earlier, it would mark the function as given, and the
        // other functions would not be reset.
        set_bifurcation_function(settings);
    });
    // The exchange stands first so that the name is remembered in every case. Another name than
    // last time flags a change even where the settings compare equal.
    if (std::exchange(last_applied_type_name_, row.name) != row.name || has_nothing_to_set(row))
        flag_parameters_changed(state);

    // An image that still stands is continued and panned in the arithmetic that it was begun in.
    const image_status status = state.progress.calc_state;
    // Only the type goes back; the parameters and functions set above stay.
    if (status == image_status::resumable || status == image_status::complete)
        type = previous;
}

type_input begin_type_input(explorer& state) {
    user_settings& settings = state.settings;
    if (!fractal_type_table.contains(settings.iteration.fractal_type)) {
        state.user.show_message(message_kind::notice, "No fractal type selected.");
        return type_input::nothing;
    }

    const fractal_type_row& row = offered_row(settings.iteration.fractal_type);
    const std::optional<definition_kind> own = definition_kind_of(row.type);
    // Comes before the early return below, so it also happens for a type that needs no parameters.
    forget_given_definitions(settings, own);

    if (has_nothing_to_set(row)) {
        state.user.show_message(message_kind::notice,
                                fmt::format("Fractal type \"{}\" needs no parameters", row.name));
        return type_input::nothing;
    }
    // The order matters: a julibrot asks for its orbit type first, and parameters are asked for
    // only when the type has no kind of definition.
    return row.type == fractal_id::julibrot ? type_input::orbit_type
           : own                            ? type_input::definition
                                            : type_input::parameters;
}

} // namespace varquin
