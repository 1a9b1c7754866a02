/*
 * Edits the parameters of a fractal type as a list of texts and carries them into the settings and
 * back. The constructor builds two parallel lists, the public texts and the private fields, so
 * entry i of one belongs to entry i of the other. apply parses the texts into the settings and
 * remembers each field's accepted text; reset and cancel return to those texts. take_defaults
 * changes parameters and functions at once, but shows the other defaults as texts until apply
 * takes them up.
 */
#include "explorer/type_param_editor.h"

#include "explorer/choose_type.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {
namespace {

// Continuous potential brings its own bailout.
bool potential_sets_bailout(const coloring_settings& coloring) {
    return coloring.potential_max_color != 0 && coloring.potential_bailout != 0;
}

bool read_function(explorer& state, const std::string& text, std::size_t slot) {
    // The name is checked before anything is stored, so an unknown one leaves the function and
    // function_given unchanged.
    if (std::ranges::count(trigfn, text, &selectable_function::name) == 0) {
        state.user.show_message(message_kind::caution, cannot_resolve("trig function name", text));
        return false;
    }
    select_fn_by_name(state.settings.iteration.fn_index.at(slot), text);
    state.settings.given.function_given = true;
    return true;
}

bool read_bailout(explorer& state, const std::string& text) {
    // The field may have been offered before continuous potential was switched on. The text is
    // then still checked as a number, but the bailout stays as it is.
    int ignored = 0;
    int& bailout =
        potential_sets_bailout(state.settings.coloring) ? ignored : state.settings.iteration.bailout;
    return read_typed_number(state.user, text, bailout, after_junk::keep_value, "integer");
}

// Text that matches none of the words counts as depth first.
miim_order traversal_meant_by(std::string_view text) {
    using enum miim_order;
    return meaning_of<miim_order>(text,
                                  {{"bread", breadth_first}, {"depth", depth_first}, {"rand", random_walk}})
        .value_or(depth_first);
}

// Text that matches neither word counts as left first.
miim_branch side_meant_by(std::string_view text) {
    using enum miim_branch;
    return meaning_of<miim_branch>(text, {{"left", left_first}, {"right", right_first}}).value_or(left_first);
}

} // namespace

type_param_editor::type_param_editor(explorer& state)
    : type(offered_row(state.settings.iteration.fractal_type)), state_(state),
      params_at_open_(state.settings.iteration.params) {
    // Comes before the fields are built, so that their texts show the function as it is after this
    // call.
    flag_if_changed(state, [&] { set_bifurcation_function(state.settings); });

    for (std::size_t i = 0; i < type.params.size(); ++i) {
        // A parameter without a label gets no field, so positions in the list can differ from
        // parameter numbers; field.index keeps the number.
        if (!type.params[i].label.empty())
            add({field_kind::parameter, i}, type.params[i].label);
    }
    // A formula's function count comes from the settings, since it differs from formula to
    // formula, and other types have a fixed one.
    const std::size_t functions =
        type.type == fractal_id::formula ? state.settings.iteration.formula_max_fn : type.fn_count;
    for (std::size_t slot = 0; slot < functions; ++slot)
        add({field_kind::function, slot}, fmt::format("Function number {} :", slot + 1));
    if (type.type == fractal_id::julia_inverse) {
        add({field_kind::traversal}, "Breadth first, Depth first, Random Walk");
        add({field_kind::side}, "Left first or Right first");
    }
    // No bailout is offered for a type without a default, or while continuous potential supplies
    // it.
    if (type.default_bailout != 0 && !potential_sets_bailout(state.settings.coloring))
        add({field_kind::bailout}, fmt::format("Bailout value (0 means use default)\n( {} default is {} )",
                                               type.shown_name(), type.default_bailout));
}

// Both lists grow here together, which is what keeps their positions matched. The accepted text
// starts as the current setting.
void type_param_editor::add(type_param_field field, std::string_view label) {
    field.applied_text = text_of(field, state_.settings);
    texts.push_back({std::string(label), field.applied_text});
    fields_.push_back(std::move(field));
}

// Reads from the settings it is given rather than the editor's own, so take_defaults can use it to
// word defaults that are not yet in force.
std::string type_param_editor::text_of(const type_param_field& field, const user_settings& settings) {
    const miim_order traversal = settings.options.miim_traversal;
    switch (field.kind) {
    case field_kind::parameter: return real_text(settings.iteration.params[field.index]);
    case field_kind::function: return std::string(function_of(settings.iteration.fn_index[field.index]).name);
    // Any order other than the first two named here, the random run included, is shown as breadth
    // first.
    case field_kind::traversal:
        return traversal == miim_order::depth_first   ? "Depth First"
               : traversal == miim_order::random_walk ? "Random Walk"
                                                      : "Breadth First";
    case field_kind::side:
        return settings.options.miim_side == miim_branch::right_first ? "Right First" : "Left First";
    case field_kind::bailout: break;
    }
    return std::to_string(settings.iteration.bailout);
}

// Returns false when a number or function name cannot be read. Traversal and side accept whatever
// is typed.
bool type_param_editor::store(const type_param_field& field, const std::string& text) {
    user_settings& settings = state_.settings;
    switch (field.kind) {
    case field_kind::parameter:
        return read_typed_number(state_.user, text, settings.iteration.params[field.index]);
    case field_kind::function: return read_function(state_, text, field.index);
    case field_kind::bailout: return read_bailout(state_, text);
    case field_kind::traversal:
        // The random run has no text of its own, so it stays for as long as the text does.
        if (shows_defaults_ || text != text_of(field, settings))
            settings.options.miim_traversal = traversal_meant_by(text);
        break;
    case field_kind::side: settings.options.miim_side = side_meant_by(text); break;
    }
    return true;
}

bool type_param_editor::apply() {
    // Declared outside the lambda because it tells afterwards how far the loop came. The first
    // text that is refused stops it; fields before it stay stored, with their accepted texts
    // updated.
    std::size_t stored = 0;
    flag_if_changed(state_, [&] {
        for (; stored < fields_.size() && store(fields_[stored], texts[stored].text); ++stored)
            fields_[stored].applied_text = text_of(fields_[stored], state_.settings);
    });
    if (stored < fields_.size())
        return false;

    // A parameter that an earlier call changed still counts as a change.
    for (const type_param_field& field : fields_) {
        if (field.kind == field_kind::parameter &&
            state_.settings.iteration.params[field.index] != params_at_open_[field.index])
            flag_parameters_changed(state_);
    }
    shows_defaults_ = false;
    return true;
}

// Touches the texts alone, so defaults that take_defaults has already stored remain in the
// settings until apply runs.
void type_param_editor::reset() {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        texts[i].text = fields_[i].applied_text;
    shows_defaults_ = false;
}

void type_param_editor::take_defaults() {
    flag_if_changed(state_, [&] {
        // Cleared before the defaults are set, so that functions chosen earlier no longer count as
        // given by the user.
        state_.settings.given.function_given = false;
        set_type_defaults(state_);
        set_bifurcation_function(state_.settings);
    });

    // Parameters and functions depend on the type and are copied from the settings just changed;
    // traversal, side and bailout keep the values of a new user_settings.
    user_settings defaults;
    defaults.iteration.params = state_.settings.iteration.params;
    defaults.iteration.fn_index = state_.settings.iteration.fn_index;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string text = text_of(fields_[i], defaults);
        // The accepted text is left alone on purpose: reset and cancel need it to find the way
        // back.
        if (std::exchange(texts[i].text, text) != text)
            flag_parameters_changed(state_);
    }
    shows_defaults_ = true;
}

void type_param_editor::cancel() {
    // Another type may have become current meanwhile, and these values would mean nothing for it.
    if (const fractal_id current = state_.settings.iteration.fractal_type;
        current != type.type && current != type.float_twin)
        return;
    // Goes back to the texts last accepted, which after an apply are not those from when the
    // editor opened. Storing them again also undoes what take_defaults put into the settings.
    reset();
    apply();
}

} // namespace varquin
