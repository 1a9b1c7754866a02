/*
 * Turns the julibrot settings into labelled texts and reads the edited texts back into them. Each
 * text is added together with a reader that refers to the setting itself, so the explorer state
 * must outlive the editor. Nothing is stored until `apply` runs the readers in the order of the
 * texts.
 */
#include "explorer/julibrot_editor.h"

#include "base/convert.h"
#include "explorer/choose_type.h"

#include <algorithm>

namespace varquin {
namespace {

struct sweep {
    std::size_t first_free_param; // those before it are set by the sweep
    std::string x_axis;
    std::string y_axis;
};

// The loop in `orbit_params` offers parameters from this index up to 3. So 4 offers none, 0 offers
// up to four, and 2 offers the third and fourth, as far as the orbit type has them.
sweep sweep_of(fractal_id orbit_type) {
    switch (orbit_type) {
    case fractal_id::quat:
    case fractal_id::hypercomplex: return {4, "cj (3rd dimension)", "ck (4th dimension)"};
    case fractal_id::quatjul:
    case fractal_id::hypercomplexj: return {0, "zj (3rd dimension)", "zk (4th dimension)"};
    default: return {2, "cx (real part)", "cy (imaginary part)"};
    }
}

} // namespace

void choose_orbit_type(explorer& state, const fractal_type_row& orbit) {
    flag_if_changed(state, [&] { state.settings.julibrot.julibrot_orbit_type = orbit.type; });
}

// The reader captures the user and the setting but not `this`, so the finished editor can be
// returned by value.
template <class Number>
void julibrot_editor::add_number(std::string label, Number& value) {
    texts.push_back(
        {std::move(label), std::is_integral_v<Number> ? std::to_string(value) : real_text(value)});
    readers_.push_back([&user = state_.user, &value](const std::string& text) {
        return read_typed_number(user, text, value, after_junk::take_leading_number);
    });
}

void julibrot_editor::add_mode() {
    julibrot_mode& mode = state_.settings.options.julibrot_3d_mode;
    texts.push_back({"monocular, lefteye, righteye, red-blue", std::string(juli3Doptions.at(code_of(mode)))});
    readers_.push_back([&user = state_.user, &mode](const std::string& text) {
        using enum julibrot_mode;
        // A text that matches no mode gives a caution and leaves the old mode in place.
        const std::optional meant = meaning_of<julibrot_mode>(
            text, {{"mono", monocular}, {"left", left_eye}, {"righ", right_eye}, {"red", red_blue}});
        if (!meant)
            user.show_message(message_kind::caution, cannot_resolve("3D mode", text));
        mode = meant.value_or(mode);
        return meant.has_value();
    });
}

julibrot_editor julibrot_editor::orbit_params(explorer& state) {
    julibrot_settings& julibrot = state.settings.julibrot;
    const fractal_type_row& orbit = offered_row(julibrot.julibrot_orbit_type);
    const auto [first_free_param, x_axis, y_axis] = sweep_of(orbit.type);

    julibrot_editor editor(state);
    // Stops at the number of parameters the type has: with three of them and a first index of 2,
    // just one is offered.
    for (std::size_t i = first_free_param; i < std::min<std::size_t>(orbit.params.size(), 4); ++i)
        editor.add_number(std::string(orbit.params[i].label), state.settings.iteration.params[i]);
    editor.add_number("From " + x_axis, julibrot.julibrot_x_from);
    editor.add_number("From " + y_axis, julibrot.julibrot_y_from);
    editor.add_number("To   " + x_axis, julibrot.julibrot_x_to);
    editor.add_number("To   " + y_axis, julibrot.julibrot_y_to);
    editor.add_number("Number of z pixels", julibrot.julibrot_z_pixels);
    return editor;
}

julibrot_editor julibrot_editor::viewing_params(explorer& state) {
    julibrot_settings& julibrot = state.settings.julibrot;
    julibrot_editor editor(state);
    editor.add_mode();
    editor.add_number("Distance between eyes", julibrot.julibrot_eyes);
    editor.add_number("Location of z origin", julibrot.julibrot_origin);
    editor.add_number("Depth of z", julibrot.julibrot_depth);
    editor.add_number("Screen height", julibrot.julibrot_height);
    editor.add_number("Screen width", julibrot.julibrot_width);
    editor.add_number("Distance to Screen", julibrot.julibrot_dist);
    return editor;
}

// Pairs texts and readers by index, so callers may edit the strings but must keep their number and
// order. `&=` does not short-circuit: after an invalid text the later ones are still read and
// stored.
bool julibrot_editor::apply() {
    bool all_valid = true;
    flag_if_changed(state_, [&] {
        for (std::size_t i = 0; i < texts.size(); ++i)
            all_valid &= readers_[i](texts[i].text);
    });
    return all_valid;
}

} // namespace varquin
