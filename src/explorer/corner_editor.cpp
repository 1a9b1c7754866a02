/*
 * Shows the view as a list of texts and turns edited texts back into settings. The constructor
 * picks the rows of a fixed table that suit the current view, and from then on one index means the
 * same field in rows_, texts and applied_texts_. Numbers pass through a corner_values in both
 * directions: texts_for fills one from the settings to print it, and apply reads into one and
 * stores it only when the whole of it is accepted.
 */
#include "explorer/corner_editor.h"

#include "explorer/choose_type.h"
#include "fractals/type_table.h"
#include "settings/view.h"

#include <algorithm>
#include <cmath>

namespace varquin {

// Everything that a text can stand for.
struct corner_values : view_corners {
    // The center and magnification are derived from the corners: x from -2 to 1 gives center_x
    // -0.5, and y from -1.5 to 1.5 gives a magnification of 2 / 3.
    corner_values(const view_corners& view, const type_options& options)
        : view_corners(view), mdcorners_xmin(options.mdcorners_xmin), mdcorners_xmax(options.mdcorners_xmax),
          mdcorners_ymin(options.mdcorners_ymin), mdcorners_ymax(options.mdcorners_ymax),
          center_x(corner_xmin + (corner_xmax - corner_xmin) / 2),
          center_y(corner_ymin + (corner_ymax - corner_ymin) / 2),
          magnification(2 / (corner_ymax - corner_ymin)) {}

    // Assigning to the view copies only the view_corners part. An edited center or magnification
    // is not stored, so derive_corners has to turn it into corners beforehand.
    void store_in(user_settings& settings) const {
        settings.view = *this;
        settings.options.mdcorners_xmin = mdcorners_xmin;
        settings.options.mdcorners_xmax = mdcorners_xmax;
        settings.options.mdcorners_ymin = mdcorners_ymin;
        settings.options.mdcorners_ymax = mdcorners_ymax;
    }

    double mdcorners_xmin, mdcorners_xmax, mdcorners_ymin, mdcorners_ymax;
    double center_x, center_y, magnification;
};

struct corner_field_row {
    enum class group { center, plane, four_d };

    std::string_view prefix;
    std::string_view label;
    group shown_with;
    // A pointer to member lets the same row read from and write to whichever corner_values it is
    // applied to.
    double corner_values::*value;
};

namespace {

using enum corner_field_row::group;

// The order here is the order of the texts. Magnification must stay the last of the center group,
// because apply quotes the last text when it refuses a magnification.
constexpr corner_field_row corner_field_table[] = {
    {"center_x", "Center X Coordinate", center, &corner_values::center_x},
    {"center_y", "Center Y Coordinate", center, &corner_values::center_y},
    {"magnification", "Magnification", center, &corner_values::magnification},
    {"top_left_x", "Top Left X Coordinate", plane, &corner_values::corner_xmin},
    {"top_left_y", "Top Left Y Coordinate", plane, &corner_values::corner_ymax},
    {"top_left_z", "Top Left Z Coordinate", four_d, &corner_values::mdcorners_xmin},
    {"bottom_right_x", "Bottom Right X Coordinate", plane, &corner_values::corner_xmax},
    {"bottom_right_y", "Bottom Right Y Coordinate", plane, &corner_values::corner_ymin},
    {"bottom_right_z", "Bottom Right Z Coordinate", four_d, &corner_values::mdcorners_xmax},
    {"time_step_from", "Time Step From:", four_d, &corner_values::mdcorners_ymin},
    {"time_step_to", "Time Step To:", four_d, &corner_values::mdcorners_ymax},
    {"bottom_left_x", "Bottom Left X Coordinate", plane, &corner_values::corner_x3rd},
    {"bottom_left_y", "Bottom Left Y Coordinate", plane, &corner_values::corner_y3rd},
};

bool is_four_dimensional(const user_settings& settings) {
    return settings.options.transparent3d != 0 &&
           offered_row(settings.iteration.fractal_type).type == fractal_id::formula;
}

// False when the magnification gives no view.
bool derive_corners(corner_values& values) {
    if (values.magnification <= 0)
        return false;
    // Assigning through the base reference replaces the corners and leaves the other members
    // alone.
    view_corners& view = values;
    view = center_mag_to_corners({{values.center_x, values.center_y}, values.magnification});
    // A tiny magnification can make the corners overflow, which shows as an infinite width or
    // height.
    return std::isfinite(across(view).x) && std::isfinite(down(view).y);
}

} // namespace

// can_toggle_ is declared before shows_center_, whose initializer reads it. A four-dimensional
// view has fields that a center cannot express, so it is shown by its corners.
corner_editor::corner_editor(explorer& state)
    : state_(state),
      can_toggle_(!is_four_dimensional(state.settings) && corners_to_center_mag(state.settings.view)),
      shows_center_(can_toggle_ && state.settings.given.use_center_mag) {
    for (const corner_field_row& row : corner_field_table) {
        // Either the center or the plane rows are taken, never both. That makes 3 texts for a
        // center, 6 for corners, and 10 for corners with the four-dimensional rows.
        if (row.shown_with == (shows_center_ ? center : plane) ||
            (row.shown_with == four_d && is_four_dimensional(state.settings))) {
            rows_.push_back(&row);
            texts.push_back({std::string(row.label), {}});
        }
    }
    // This needs rows_ complete, and reset then copies the result into the texts, which are still
    // empty.
    applied_texts_ = texts_for(state.settings.view, state.settings.options);
    reset();
}

std::string_view corner_editor::prefix(std::size_t index) const {
    return rows_[index]->prefix;
}

bool corner_editor::apply() {
    // The user may have zoomed since, and an untouched dialog must not undo that.
    if (std::ranges::equal(texts, applied_texts_, {}, &edited_text::text))
        return true;

    // Starting from the current settings keeps the values that have no text. Since this is a local
    // copy, returning early leaves the settings as they were.
    corner_values values(state_.settings.view, state_.settings.options);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!read_typed_number(state_.user, texts[i].text, values.*rows_[i]->value))
            return false;
    }
    if (shows_center_ && !derive_corners(values)) {
        state_.user.show_message(message_kind::caution, cannot_resolve(a_real_number, texts.back().text));
        return false;
    }
    values.store_in(state_.settings);
    flag_parameters_changed(state_);
    // The texts are remembered as typed, so applying again without an edit does nothing and reset
    // returns to them.
    std::ranges::transform(texts, applied_texts_.begin(), &edited_text::text);
    return true;
}

// Leaves applied_texts_ alone, so a later apply sees the defaults as an edit and stores them. The
// four-dimensional fields come from a default type_options.
void corner_editor::take_defaults() {
    show(texts_for(default_view(offered_row(state_.settings.iteration.fractal_type)), {}));
}

std::vector<std::string> corner_editor::texts_for(const view_corners& view,
                                                  const type_options& options) const {
    const corner_values values(view, options);
    std::vector<std::string> result;
    for (const corner_field_row* row : rows_)
        result.push_back(real_text(values.*row->value));
    return result;
}

// Needs at least as many values as there are texts, in the same order.
void corner_editor::show(std::span<const std::string> values) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i].text = values[i];
}

} // namespace varquin
