/*
 * Lets the user pick how the surface is filled, then chooses the next dialog by the stereo mode.
 * The choices depend on whether a sphere is being drawn. The routing lives in
 * continue_after_fill(), because the parameters dialog also uses it when it skips this one.
 */
#include "base/convert.h"
#include "dialogs/transform/three_d_dialog.h"
#include "dialogs/transform/transform_dialogs.h"

namespace varquin {
namespace {

// The buttons all share one widget name, so only the label and the code of the fill type tell them
// apart.
std::vector<choice> fill_choices(bool sphere) {
    std::vector<choice> choices;
    const auto offer = [&](const char* label, fill_type fill) {
        choices.push_back({"three_d_fill_radio_box_btn", label, code_of(fill)});
    };
    offer("Make a surface grid", fill_type::surface_grid);
    offer("Just draw the points", fill_type::points);
    offer("Connect the dots (wire frame)", fill_type::wire_frame);
    offer("Surface fill (colors interpolated)", fill_type::interpolated);
    offer("Surface fill (colors not interpolated)", fill_type::flat);
    offer("Solid fill (bars up from \"ground\")", fill_type::bars);
    // A sphere has a single light source choice, stored as light_after, which makes seven choices
    // in all. A plane has eight, since there the light can come before or after the
    // transformation.
    if (sphere) {
        offer("Light source", fill_type::light_after);
    } else {
        offer("Light source before transformation", fill_type::light_before);
        offer("Light source after transformation", fill_type::light_after);
    }
    return choices;
}

class three_d_fill_dialog : public transform_step_dialog {
public:
    explicit three_d_fill_dialog(workspace& owner)
        : transform_step_dialog(
              owner, {"Select Three-D Fill Type", "three_d_fill_dialog", "Three Dimensional Fill Type", 2}) {
        build(framed("three_d_fill_frame", "three_d_fill_label", "Three-D FIll Mode:",
                     radio_box("three_d_fill_radio_box", fill_choices(work.state.settings.three_d.sphere),
                               bind(&three_d_settings::filltype))),
              {.help = "three_d_fill_help_btn",
               .reset = "three_d_fill_reset_btn",
               .defaults = "three_d_fill_dflt_btn",
               .cancel = "three_d_fill_cancel_btn",
               .done = "three_d_fill_done_btn"});
    }

private:
    void done() override { continue_after_fill(work); }
};

} // namespace

// The constructor fixes the list of choices from the sphere setting, so a new dialog is asked for
// each time. One kept from an earlier run could offer the choices for the other shape.
void show_three_d_fill_dialog(workspace& work) {
    work.app.fresh<three_d_fill_dialog>(work).open();
}

// Reads the stored stereo mode, not a working copy, so the caller's settings must have been stored
// before this runs.
void continue_after_fill(workspace& work) {
    if (work.state.settings.three_d.stereo == stereo_mode::none)
        show_check_mapfile_dialog(work);
    else
        show_funny_glasses_dialog(work);
}

} // namespace varquin
