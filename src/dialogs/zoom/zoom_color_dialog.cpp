/*
 * Changes the colour of the zoom box directly through a slider. There is no working copy, so Done
 * has nothing to store and merely closes the dialog.
 */
#include "dialogs/zoom/zoom_color_dialog.h"

#include "toolkit/dialog.h"

namespace varquin {
namespace {

// The scale works on the box itself, which follows as it slides.
class zoom_color_dialog : public dialog {
public:
    explicit zoom_color_dialog(workspace& work)
        : dialog(work.app, {"zoomcolor_shell", "zoomcolor_dialog", "Change zoom box color"}) {
        // The slider holds a colour index, and its upper end is taken once, when the dialog is
        // built: 256 colours give a range of 0 to 255. The number itself is hidden, as the box
        // shows the result.
        build(rows("zoomcolor_rows",
                   {label("zoomcolor_label", "Sliding this scale will change the color of the zoom box.\n"
                                             "Select a color that meets your particular requirements."),
                    scale("zoomcolor_color_scale", "", 0, work.state.colors.num_colors - 1,
                          work.state.zoom.zoom_box_color, {{XmNshowValue, False}})}),
              {{"zoomcolor_apply_button", "Done", [this] { close(); }}});
    }
};

} // namespace

void show_zoom_color_dialog(workspace& work) {
    work.app.kept<zoom_color_dialog>(work).show();
}

} // namespace varquin
