/*
 * Collects the light vector, smoothing, ambient light, haze and background colour, and asks
 * whether to overlay a Targa file. The planar dialog opens it when the output or the fill calls
 * for these values. The controls edit the working copy, and the overlay answer decides whether
 * done() asks for a Targa file or starts the transform.
 */
#include "dialogs/transform/three_d_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "explorer/transform_file.h"

namespace varquin {
namespace {

class light_source_dialog : public transform_step_dialog {
public:
    explicit light_source_dialog(workspace& owner)
        : transform_step_dialog(
              owner, {"Light Source Parameters", "light_src_params_dialog", "Light Source Parameters", 5}) {
        using settings = three_d_settings;
        // One bind() covers the whole colour. The three background sliders edit its parts through
        // this reference, and a single store action copies all of them. Setting red to 255 alone
        // therefore still stores green and blue, with the values they had in the working copy.
        rgb& background = bind(&settings::background);
        build(rows("light_src_rows",
                   {setting_scale("xlight_scale", "X value light vector", -180, 180, &settings::light_x),
                    setting_scale("ylight_scale", "Y value light vector", -180, 180, &settings::light_y),
                    setting_scale("zlight_scale", "Z value light vector", -180, 180, &settings::light_z),
                    setting_scale("lightavg_scale", "Light Source Smoothing Factor", 0, 1000,
                                  &settings::smoothing),
                    setting_scale("ambient_scale", "Ambient", 0, 100, &settings::ambient),
                    setting_scale("haze_scale", "Haze", 0, 100, &settings::haze),
                    scale("bg_red_scale", "Background color (red value)", 0, 255, background.red),
                    scale("bg_green_scale", "Background color (green value)", 0, 255, background.green),
                    scale("bg_blue_scale", "Background color (blue value)", 0, 255, background.blue),
                    overlay_question()}),
              {.help = "light_src_dialog_help_btn",
               .reset = "light_src_dialog_reset_btn",
               .defaults = "light_src_dialog_dflt_btn",
               .cancel = "light_src_dialog_cancel_btn",
               .done = "light_src_dialog_done_btn"});
    }

private:
    // Lays the label and the two toggles side by side. The call to bind() registers the answer for
    // storing, so this has to run while the dialog is being built.
    field overlay_question() {
        return columns(
            "targa_overlay_radio_box_rc",
            {label("targa_overlay_radio_box_label", "Overlay Targa File?",
                   {{XmNalignment, XmALIGNMENT_BEGINNING}}),
             radio_box("targa_overlay_radio_box",
                       {{"targa_overlay_yes_toggle", "Yes", true}, {"targa_overlay_no_toggle", "No", false}},
                       bind(&three_d_output::targa_overlay), {{XmNorientation, XmHORIZONTAL}})});
    }

    // The question is bound in this dialog, so the working value is the user's own answer. Yes
    // leads to one more dialog, while No ends the chain by transforming at once.
    void done() override {
        if (working.targa_overlay)
            show_check_tgafile_dialog(work);
        else
            transform_file(work.state);
    }
};

} // namespace

void show_light_source_dialog(workspace& work) {
    work.app.kept<light_source_dialog>(work).open();
}

} // namespace varquin
