/*
 * Edits how the image is fitted into a view window: preview and cropping, two ratios, and an
 * explicit size. The fields change working, a copy of the window settings, and the explorer's
 * state is written only when store() passes that copy on. The two small helpers, yes_or_no() and
 * ratio(), build the framed fields and derive the widget names from a single name.
 */
#include "dialogs/options/view_window_dialog.h"

#include "explorer/calculation_options.h"
#include "toolkit/dialog.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// The role goes into the widget names and the noun into the captions. The role "crop_start_coord"
// with the noun "crop" gives the widget "yes_crop_start_coord_toggle" with the caption "Yes,
// crop". The buttons write to value itself, so it must outlive the field.
field yes_or_no(const std::string& role, const std::string& question, const std::string& noun, bool& value) {
    return framed(role + "_radio_box_frame", role + "_box_label", question,
                  radio_box(role + "_radio_box",
                            {{"yes_" + role + "_toggle", "Yes, " + noun, true},
                             {"no_" + role + "_toggle", "No " + noun, false}},
                            value));
}

class view_window_dialog : public settings_dialog<view_window_settings> {
public:
    explicit view_window_dialog(workspace& work)
        : settings_dialog(work.app, {"View Window Options", "window_options_dialog", "Window Options", 21}),
          state_(work.state) {
        build(rows("window_options_rows",
                   {yes_or_no("preview_display", "Preview display? (no for full screen)", "preview",
                              working.view_window),
                    yes_or_no("crop_start_coord", "Crop starting coords to new aspect ratio?", "crop",
                              working.view_crop),
                    ratio("auto_reduction_textfield", "Auto window size reduction factor",
                          working.view_reduction),
                    ratio("final_aspect_ratio_textfield", "Final media overall aspect ratio, y/x",
                          working.final_aspect_ratio),
                    scale("explicit_x_size_scale", "Explicit size x pixels (0 for auto size)", 0,
                          max_image_size.width, working.view_x_size),
                    scale("explicit_y_size_scale", "Y pixels (0 to base on aspect ratio)", 0,
                          max_image_size.height, working.view_y_size)}),
              {.help = "window_dialog_help_btn",
               .reset = "window_dialog_reset_btn",
               .defaults = "window_dialog_dflts_btn",
               .cancel = "window_dialog_cancel_btn",
               .done = "window_dialog_done_btn"});
    }

private:
    field ratio(const std::string& name, const std::string& title, float& value) {
        // The number is shown with six decimals, 0.75 as "0.750000". Reading hands on the answer
        // of read_view_ratio, so that function decides whether a text counts as read. Both lambdas
        // refer to the caller's variable, which here is a member of working.
        const text_binding text{
            [&value] { return fmt::format("{:f}", value); },
            [this, &value](const std::string& typed) { return read_view_ratio(state_.user, typed, value); }};
        return framed(name + "_frame", name + "_label", title, text_field(name, text));
    }

    view_window_settings current() const override { return state_.settings.window; }

    // The aspect ratio comes from the canvas as it is when the defaults are asked for: a canvas
    // 800 wide and 600 high gives 0.75, as the ratio is y/x. The other members take the initial
    // values of the struct.
    view_window_settings defaults() const override {
        return {.final_aspect_ratio = state_.canvas.canvas_size().aspect()};
    }

    bool store() override {
        // The values from the opening go along with the edited ones, old before new.
        store_view_window(state_, values_at_open(), working);
        return true;
    }

    explorer& state_;
};

} // namespace

void show_view_window_dialog(workspace& work) {
    work.app.fresh<view_window_dialog>(work).open();
}

} // namespace varquin
