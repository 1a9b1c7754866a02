/*
 * Lets the user pick how many colors lie between stripes, working on its own copy in `skip_`.
 * Opening loads the copy from the editor's selection, and only Done passes it back, through
 * `stripe_range`.
 */
#include "dialogs/color/editor_dialogs.h"
#include "display/cycling_clock.h"

namespace varquin {
namespace {

class skipval_dialog : public dialog {
public:
    explicit skipval_dialog(workspace& work)
        : dialog(work.app,
                 {"Select stripe width", "skipval_dialog", "Select stripe width", palette_editor_help}),
          editor_(color_tools_of(work).editor) {
        // The upper limit is half the colors less one, but at least 1: 256 colors give 127, while
        // 2 colors would give 0 and get 1.
        build(scale("skipval_scale", "Number of colors to skip between stripes", 1,
                    std::max(work.state.colors.num_colors / 2 - 1, 1), skip_),
              {{"skipval_reset_button", "Reset", [this] { show_skip(editor_.selection().stripe_skip); }},
               {"skipval_help_button", "Help", [this] { read_help(); }},
               {.name = "skipval_done_button",
                .label = "Done",
                .activate = [this] { done(); },
                .is_default = true},
               {"skipval_dflt_button", "Default", [this] { show_skip(editor_selection{}.stripe_skip); }},
               {"skipval_cancel_button", "Cancel", [this] { cancel(); }}});
    }

    void open() {
        skip_ = editor_.selection().stripe_skip;
        show();
    }

private:
    void show_skip(int skip) {
        skip_ = skip;
        fields.show_values();
    }

    void done() {
        // `skip_` outlives the closing, as the dialog object is kept by the application.
        close();
        editor_.stripe_range(skip_);
    }

    palette_editor& editor_;
    int skip_ = 1;
};

} // namespace

dialog& stripe_width_dialog(workspace& work) {
    auto& stripes = work.app.kept<skipval_dialog>(work);
    stripes.open();
    return stripes;
}

} // namespace varquin
