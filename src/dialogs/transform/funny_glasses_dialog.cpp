/*
 * Collects the settings for red/blue stereo pictures: eye separation, convergence, and the crop
 * and brightness of each image. Every slider is bound through setting_scale, so moving it changes
 * the working copy and the shared store() writes it back. done() then hands over to the map file
 * dialog, which the chain without stereo reaches directly.
 */
#include "dialogs/transform/three_d_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "explorer/transform_file.h"

namespace varquin {
namespace {

class funny_glasses_dialog : public transform_step_dialog {
public:
    explicit funny_glasses_dialog(workspace& owner)
        : transform_step_dialog(owner, {"Select Funny Glasses Parameters", "funny_glasses_params_dialog",
                                        "Select Funny Glasses Parameters", 4}) {
        using settings = three_d_settings;
        // Gives all eight sliders the same range of 0 to 100. The lambda needs `this` because
        // setting_scale also registers the member with bind(); a plain scale() on a working value
        // would move but never be stored.
        const auto percent = [this](const char* name, const char* title, int settings::*member) {
            return setting_scale(name, title, 0, 100, member);
        };
        build(rows("funny_glasses_rows",
                   {percent("interocular_distance_scale", "Interocular distance (% of screen)",
                            &settings::interocular),
                    percent("convergence_adjust_scale", "Convergence adjust (positive = spread greater)",
                            &settings::converge),
                    percent("left_red_crop_scale", "Left red image crop (% of screen)",
                            &settings::red_crop_left),
                    percent("right_red_crop_scale", "Right red image crop (% of screen)",
                            &settings::red_crop_right),
                    percent("left_blue_crop_scale", "Left blue image crop (% of screen)",
                            &settings::blue_crop_left),
                    percent("right_blue_crop_scale", "Right blue image crop (% of screen)",
                            &settings::blue_crop_right),
                    percent("red_brightness_scale", "Red brightness factor (%)", &settings::red_bright),
                    percent("blue_brightness_scale", "Blue brightness factor (%)", &settings::blue_bright)}),
              {.help = "funny_glasses_dialog_help_btn",
               .reset = "funny_glasses_dialog_reset_btn",
               .defaults = "funny_glasses_dialog_dflt_btn",
               .cancel = "funny_glasses_dialog_cancel_btn",
               .done = "funny_glasses_dialog_done_btn"});
    }

private:
    void done() override { show_check_mapfile_dialog(work); }
};

} // namespace

void show_funny_glasses_dialog(workspace& work) {
    // This changes the stored settings, which current() reads, so it has to come before open() for
    // the sliders to start from the prepared values.
    prepare_for_glasses(work.state.settings);
    work.app.kept<funny_glasses_dialog>(work).open();
}

} // namespace varquin
