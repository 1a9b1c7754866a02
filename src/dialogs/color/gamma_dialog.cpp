/*
 * Sets the palette editor's gamma from one scale, in whole thousandths. Cancel and Done both just
 * close the dialog.
 */
#include "dialogs/color/editor_dialogs.h"
#include "display/cycling_clock.h"

namespace varquin {
namespace {

// The gamma takes effect as the scale moves, so Cancel has nothing to take back.
class gammaval_dialog : public dialog {
public:
    explicit gammaval_dialog(workspace& work)
        : dialog(work.app, {"gammaval_shell", "gammaval_dialog", "Set gamma value", palette_editor_help}) {
        palette_editor& editor = color_tools_of(work).editor;
        // The lambdas refer to the editor itself and not to the local name, so they stay valid
        // after the constructor for as long as the editor lives.
        const int_binding gamma([&editor] { return editor.gamma_scale_value(); },
                                [&editor](int thousandths) { editor.set_gamma(thousandths); });
        const auto defaults = [this, &editor] {
            // The editor is changed directly here, so the scale has to be shown again.
            editor.set_gamma(neutral_gamma);
            fields.show_values();
        };
        // With three decimal points 2200 reads as 2.200, and the limits as 0.001 and 4.000.
        build(scale("gammaval_scale", "Gamma value", 1, 4000, gamma, {{XmNdecimalPoints, 3}}),
              {{"gammaval_help_button", "Help", [this] { read_help(); }},
               {"gammaval_reset_button", "Reset", [this] { fields.show_values(); }},
               {"gammaval_dflt_button", "Defaults", defaults},
               {"gammaval_cancel_button", "Cancel", [this] { close(); }},
               {"gammaval_done_button", "Done", [this] { close(); }}});
    }
};

} // namespace

dialog& gamma_dialog(workspace& work) {
    auto& gamma = work.app.kept<gammaval_dialog>(work);
    gamma.show();
    return gamma;
}

} // namespace varquin
