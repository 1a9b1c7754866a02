/*
 * Lets the user choose the refresh rate, from 1 to 100 percent. The scale works on a copy,
 * shown_rate_, and the setting itself changes only on Done; Reset and Default merely move the
 * scale.
 */
#include "dialogs/image/refresh_rate_dialog.h"

#include "toolkit/dialog.h"

namespace varquin {
namespace {

class refresh_rate_dialog : public dialog {
public:
    explicit refresh_rate_dialog(workspace& work)
        : dialog(work.app, {"refresh_rate_shell", "refresh_rate_dialog", "Set Window Refresh Rate", 14}),
          rate_(work.state.settings.program.rate) {
        build(scale("refresh_rate_scale", "1% <--------  Slower     Faster  --------> 100%", 1, 100,
                    shown_rate_),
              {{"refresh_help_button", "Help", [this] { read_help(); }},
               {"refresh_reset_button", "Reset", [this] { show_rate(rate_); }},
               {"refresh_dflt_button", "Default", [this] { show_rate(program_settings().rate); }},
               {"refresh_cancel_button", "Cancel", [this] { close(); }},
               {"refresh_done_button", "Done", [this] {
                    rate_ = shown_rate_;
                    close();
                }}});
    }

    void open() {
        // Starts from the setting again, which drops what an earlier Cancel left on the scale.
        shown_rate_ = rate_;
        show();
    }

private:
    void show_rate(int rate) {
        shown_rate_ = rate;
        fields.update();
    }

    // Refers to the program's setting itself, so the workspace must outlive the dialog.
    int& rate_;
    int shown_rate_ = 0;
};

} // namespace

void show_refresh_rate_dialog(workspace& work) {
    work.app.kept<refresh_rate_dialog>(work).open();
}

} // namespace varquin
