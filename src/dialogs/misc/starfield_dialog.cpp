/*
 * Asks for density, clumpiness and the ratio of dim to bright stars, then draws a starfield over
 * the current state. The scales edit working; storing copies it to params_, which is what the
 * stars are made from and what the dialog offers the next time.
 */
#include "dialogs/misc/starfield_dialog.h"

#include "explorer/starfield.h"
#include "toolkit/dialog.h"

namespace varquin {
namespace {

class starfield_dialog : public settings_dialog<starfield_params> {
public:
    explicit starfield_dialog(workspace& work)
        : settings_dialog(work.app,
                          {"Starfield Parameters", "starfield_params_dialog", "Starfield Parameters", 19}),
          state_(work.state) {
        build(rows("starfield_rows",
                   {scale("starfield_density_scale", "Star Density in Pixels per Star", 0, 100,
                          working.density),
                    scale("starfield_clumpiness_scale", "Percent Clumpiness", 0, 100, working.clumpiness),
                    scale("starfield_dim_ratio_scale", "Ratio of Dim stars to Bright", 0, 100,
                          working.dim_ratio)}),
              {"starfield_params_help_btn", "starfield_params_apply_btn", "starfield_params_reset_btn",
               "starfield_params_dialog_dflt_btn", "starfield_params_dialog_cancel_btn",
               "starfield_params_done_btn"});
    }

private:
    // Before the first store these are the defaults of starfield_params, and afterwards the values
    // last used.
    starfield_params current() const override { return params_; }

    // Apply closes the dialog too, so that the stars can be seen.
    bool store() override {
        // Saved before the stars are made, so that the dialog's memory and the picture agree.
        params_ = working;
        close();
        make_starfield(state_, params_);
        return true;
    }

    explorer& state_;
    starfield_params params_;
};

} // namespace

void show_starfield_dialog(workspace& work) {
    work.app.kept<starfield_dialog>(work).open();
}

} // namespace varquin
