/*
 * Edits the less common calculation settings in a dialog with a framed block of scales above two
 * columns of typed texts. Each field works on one value of working, the edited copy: current()
 * fills such values from the explorer's state, defaults() makes a standard set, and store() hands
 * the edited copy back together with the values the dialog opened with. The typed fields share one
 * helper, which joins a function that shows a value to one that reads it.
 */
#include "dialogs/options/extended_options_dialog.h"

#include "explorer/calculation_options.h"
#include "explorer/typed_text.h"
#include "toolkit/dialog.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// The sign is written for zero and positive numbers too: 5 becomes "+5", 0 becomes "+0" and -3
// stays "-3".
std::string signed_text(int value) {
    return fmt::format("{:+}", value);
}

class extended_options_dialog : public settings_dialog<extended_options_values> {
public:
    explicit extended_options_dialog(workspace& work)
        : settings_dialog(work.app, {"Extended Options", "extended_options_dialog", "Extended Options", 24}),
          state_(work.state), default_rseed_(work.start_up_rseed) {
        build(
            rows("extended_options_rows", {framed("extended_options_scale_frame", {}, {}, scales()),
                                           columns("extended_options_texts", {left_texts(), right_texts()})}),
            {"extended_dialog_help_btn", "extended_dialog_apply_btn", "extended_dialog_reset_btn",
             "extended_dialog_defaults_btn", "extended_dialog_cancel_btn", "extended_dialog_done_btn"});
    }

private:
    field scales() {
        // Colours count from 0, so 256 colours give a last colour of 255. The cycling scales then
        // run from 0 to 254 and from 1 to 255, which leaves at least one colour above the highest
        // start and one below the lowest end.
        const int last_color = state_.colors.num_colors - 1;
        return columns(
            "extended_options_scale_form",
            {rows("left_scales",
                  {scale("finite_attractor_scale", "Look for finite attractor (0=no, 1=yes, -1=phase)", -1, 1,
                         working.finattract),
                   scale("potential_max_color_scale", "Potential max color (0 means off)", 0, 32767,
                         working.potential_max_color),
                   scale("bailout_scale", "Modulus (bailout)", 0, 32767, working.potential_bailout),
                   scale("distance_estimator_scale", "Distance Estimator (0=off, <0=edge, >0=on)", -32767,
                         32767, working.distest)}),
             rows("right_scales",
                  {scale("width_factor_scale", "Width Factor", -32767, 32767, working.distest_width),
                   scale("color_cycling_from_scale", "Color cycling from color", 0, last_color - 1,
                         working.cycle_from),
                   scale("color_cycling_to_scale", "Color cycling to color", 1, last_color, working.cycle_to),
                   scale("sixteen_bit_values_scale", "16 bit values (0 means no)", 0, 1,
                         working.sixteen_bit)})});
    }

    field left_texts() {
        // The binding must be a reference. The three names then stand for the elements inside
        // working.invert, and the fields made here keep pointing at those after this function has
        // returned; a copy would be gone by then.
        auto& [radius, center_x, center_y] = working.invert;
        return rows("left_texts", {typed("slope", "Slope", working.potential_slope, real_text, read_slope),
                                   typed("inversion_radius", "Inversion radius or 'auto' (0 means off)",
                                         radius, inversion_text, read_inversion),
                                   typed("center_x_coord", "Center X coordinate or 'auto')", center_x,
                                         inversion_text, read_inversion),
                                   typed("center_y_coord", "Center Y coordinate or 'auto')", center_y,
                                         inversion_text, read_inversion)});
    }

    field right_texts() {
        // The text depends on a second value: with is_built_in set, colour 12 reads "12",
        // otherwise "+12", and -1 reads "Off" in both cases. The flag is looked up in working at
        // each call, so the text follows a change of it.
        const auto showdot_text = [this](int color) {
            return color == -1 ? "Off" : working.is_built_in ? std::to_string(color) : signed_text(color);
        };
        return rows(
            "right_texts",
            {typed("periodicity", "Periodicity checking (Yes|No|Show|nnn)", working.periodicity,
                   periodicity_text, read_periodicity),
             typed("symmetry", "Symmetry (None|Xaxis|Yaxis|XYaxis|Origin|Pi)", working.symmetry,
                   symmetry_text, read_symmetry),
             typed("rseed", "Random seed value (nnn)", working.rseed, signed_text, read_rseed),
             typed("showdot", "Show dot color (Off|nnn)", working.showdot, showdot_text, read_showdot)});
    }

    // A text that is not valid gets its caution, but holds nothing up.
    template <class Value, class Show, class Read>
    field typed(const std::string& prefix, std::string title, Value& value, Show text_of, Read read) {
        // Both lambdas capture value by reference. As value is itself a reference, they hold on to
        // the caller's variable and not to the parameter, so that variable must live as long as
        // the field. The two functions are copied into the lambdas.
        return titled_text_field(prefix, std::move(title),
                                 {[&value, text_of] { return text_of(value); },
                                  [&user = state_.user, &value, read](const std::string& text) {
                                      read(user, text, value);
                                      return true;
                                  }});
    }

    extended_options_values current() const override { return extended_options_of(state_); }

    // Members not named here take the initial values of the struct. The last cycling colour
    // follows the number of colours at the time of the call, for example 255 for 256 colours, and
    // is_built_in makes the dot colour show without a sign.
    extended_options_values defaults() const override {
        return {.cycle_to = state_.colors.num_colors - 1, .rseed = default_rseed_, .is_built_in = true};
    }

    // The palette editor and the Reset menu change some of these values too.
    void reset_fields() override { take_current_values(); }

    bool store() override {
        // Takes both sets, the values from the opening and the edited ones, so the order of the
        // arguments matters: old first, new second.
        store_extended_options(state_, values_at_open(), working);
        return true;
    }

    explorer& state_;
    // Copied once in the constructor, so the defaults bring back the seed of the program's start
    // and not the one now in use.
    int default_rseed_;
};

} // namespace

void show_extended_options_dialog(workspace& work) {
    work.app.kept<extended_options_dialog>(work).open();
}

} // namespace varquin
