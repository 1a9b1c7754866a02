/*
 * Lays out the view settings of the 3-D types as six scales in two columns, with a row of stereo
 * choices below. The fields are tied to members of three_d_settings, and the base class
 * three_d_dialog supplies the means to do so, so this class adds only the layout and the ranges.
 */
#include "dialogs/options/three_d_options_dialog.h"

#include "dialogs/transform/three_d_dialog.h"

namespace varquin {
namespace {

class three_d_options_dialog : public three_d_dialog {
public:
    explicit three_d_options_dialog(workspace& owner)
        : three_d_dialog(owner,
                         {"Three-D Options", "three_d_options_dialog", "Three Dimensional Options", 8}) {
        // The buttons are given by role, and no name is given for an apply or a cancel button.
        build(rows("three_d_options_rows", {scales(), stereo_toggles()}),
              {.help = "three_d_dialog_help_btn",
               .reset = "three_d_dialog_reset_btn",
               .defaults = "three_d_dialog_defaults_btn",
               .done = "three_d_dialog_done_btn"});
    }

private:
    field scales() {
        using settings = three_d_settings;
        // Each scale gets a pointer to a member, which names the setting without saying which
        // object holds it. The rotations stop at 359 because 360 degrees would be the same view as
        // 0. Zero perspective means none, and the shifts run both ways from 0, with the sign
        // choosing the direction.
        return in_two_columns(
            "three_d_options_columns",
            {setting_scale("x_axis_rotation_scale", "X-axis rotation in degrees)", 0, 359,
                           &settings::x_rotation),
             setting_scale("y_axis_rotation_scale", "Y-axis rotation in degrees", 0, 359,
                           &settings::y_rotation),
             setting_scale("z_axis_rotation_scale", "Z-axis rotation in degrees", 0, 359,
                           &settings::z_rotation),
             setting_scale("perspective_scale", "Perspective distance [1-999, 0 for none]", 0, 999,
                           &settings::perspective),
             setting_scale("x_shift_perspective_scale", "X shift with perspective (positive = right)", -100,
                           100, &settings::x_shift),
             setting_scale("y_shift_perspective_scale", "Y shift with perspective (positive = up   )", -100,
                           100, &settings::y_shift)});
    }

    // The number in each entry is the value the setting takes, so choosing "Superimpose" sets
    // stereo to 2. The numbers, not the captions, must stay as they are if the entries are
    // reworded. Tight packing lets each button keep its own width in the row, where column packing
    // would make them all as wide as the widest.
    field stereo_toggles() {
        return framed("stereo_radio_box_frame", "stereo_box_label", "Stereo (Red/Blue 3D)?",
                      radio_box("stereo_radio_box",
                                {{"no_stereo_toggle", "No", 0},
                                 {"alternate_stereo_toggle", "Alternate", 1},
                                 {"superimpose_stereo_toggle", "Superimpose", 2},
                                 {"photo_stereo_toggle", "Photo", 3}},
                                bind(&three_d_settings::stereo),
                                {{XmNorientation, XmHORIZONTAL}, {XmNpacking, XmPACK_TIGHT}}),
                      centered_title());
    }
};

} // namespace

void show_three_d_options_dialog(workspace& work) {
    work.app.fresh<three_d_options_dialog>(work).open();
}

} // namespace varquin
