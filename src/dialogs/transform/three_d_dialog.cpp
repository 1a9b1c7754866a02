/*
 * Moves settings between the shared state and a dialog's working copy. current() copies both parts
 * out, and store() runs the actions gathered by bind(), so members that were not bound keep their
 * stored values.
 */
#include "dialogs/transform/three_d_dialog.h"

namespace varquin {

field three_d_dialog::in_two_columns(const std::string& name, const std::vector<field>& scales) {
    std::array<std::vector<field>, 2> sides;
    // Even positions go left and odd ones right: five scales give three on the left and two on the
    // right.
    for (std::size_t i = 0; i < scales.size(); ++i)
        sides[i % 2].push_back(scales[i]);
    return columns(name, {rows("left_scales", sides[0]), rows("right_scales", sides[1])});
}

three_d_values three_d_dialog::current() const {
    return {work.state.settings.three_d, work.state.settings.output};
}

bool three_d_dialog::store() {
    for (const action& store_one : stores_)
        store_one();
    return true;
}

std::tuple<three_d_settings&, three_d_output&> three_d_dialog::stored_parts() const {
    return {work.state.settings.three_d, work.state.settings.output};
}

void transform_step_dialog::cancel() {
    // Works on the stored settings rather than the working copy, so values that earlier dialogs
    // have already stored are reset too.
    reset_fractal_defaults(work.state.settings, work.state.colors);
    flag_parameters_changed(work.state);
    close();
}

} // namespace varquin
