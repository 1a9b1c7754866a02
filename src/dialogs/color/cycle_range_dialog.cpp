/*
 * Edits the first and last colour of the cycling range. The scales change the inherited `working`,
 * and store() writes it to the workspace's settings in ascending order.
 */
#include "dialogs/color/editor_dialogs.h"

#include <algorithm>

namespace varquin {
namespace {

class cyclerange_dialog : public settings_dialog<cycle_range> {
public:
    explicit cyclerange_dialog(workspace& work)
        : settings_dialog(work.app, {"cyclerange_shell", "cyclerange_dialog", "Select color cycling range",
                                     palette_editor_help}),
          range_(work.state.settings.cycling), last_color_(work.state.colors.num_colors - 1) {
        // The limits are one apart: with 256 colours the scales run from 0 to 254 and from 1 to
        // 255. That does not stop the first from passing the second.
        build(rows("cyclerange_rows", {scale("cycle_from_scale", "Color cycling from color", 0,
                                             last_color_ - 1, working.cyclerange),
                                       scale("cycle_to_scale", "Color cycling to color)", 1, last_color_,
                                             working.cyclerange_high)}),
              {.help = "cyclerange_help_button",
               .reset = "cyclerange_reset_button",
               .defaults = "cyclerange_dflt_button",
               .cancel = "cyclerange_cancel_button",
               .done = "cyclerange_done_button"});
    }

private:
    cycle_range current() const override { return range_; }
    cycle_range defaults() const override { return {0, last_color_}; }

    bool store() override {
        // Crossed scales are put in order here: 200 and 50 are stored as 50 and 200. low and high
        // refer into `working`, so the values are copied at the assignment.
        const auto [low, high] = std::minmax(working.cyclerange, working.cyclerange_high);
        range_ = {low, high};
        return true;
    }

    cycle_range& range_;
    int last_color_;
};

} // namespace

dialog& cycle_range_dialog(workspace& work) {
    auto& range = work.app.kept<cyclerange_dialog>(work);
    range.open();
    return range;
}

} // namespace varquin
