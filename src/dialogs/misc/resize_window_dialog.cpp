/*
 * Sets the canvas to an exact size, by two scales or by a menu of presets. Both ways fill working
 * and end in store(), which asks the sizer for the size and may be refused. A canvas whose size is
 * not allowed for images is changed to the nearest allowed one before the dialog appears.
 */
#include "dialogs/misc/resize_window_dialog.h"

#include "toolkit/dialog.h"
#include "toolkit/message_boxes.h"

#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>

namespace varquin {
namespace {

class resize_window_dialog : public settings_dialog<extent> {
public:
    explicit resize_window_dialog(workspace& work)
        : settings_dialog(work.app,
                          {"resize_window_shell", "resize_main_window_dialog", "Resize Main Window", 162}),
          work_(work) {
        build(rows("resize_main_window_rows",
                   {scale("explicit_x_size_scale", "Explicit size x pixels (width)", min_image_size.width,
                          max_image_size.width, working.width),
                    scale("explicit_y_size_scale", "Explicit size y pixels (height)", min_image_size.height,
                          max_image_size.height, working.height),
                    framed("resize_main_window_option_menu_frame", {}, {},
                           [this](Widget parent, field_set&) { return preset_menu(parent); })}),
              {.help = "resize_main_window_help_button",
               .reset = "resize_main_window_reset_button",
               .defaults = "resize_main_window_dflt_button",
               .cancel = "resize_main_window_cancel_button",
               .done = "resize_main_window_done_button"});
    }

    // A canvas that no image can be calculated on is put right first.
    void open_with_allowed_size() {
        take_current_values();
        // The current values come from nearest_image_size, so they differ from the window's real
        // size only if that size is not allowed. The notice names the real size, and store() then
        // asks for the nearest one.
        if (const extent actual = work_.state.window_size; actual != working) {
            show_modal_dialog(app, out_of_range_notice(actual));
            store();
        }
        show();
    }

private:
    Widget preset_menu(Widget parent) {
        // Left unmanaged because Motif brings up a pulldown pane itself when the option menu is
        // used.
        Widget pane = create_unmanaged(XmCreatePulldownMenu, parent, "resize_main_window_preset_pane");
        if (Widget tear_off = XmGetTearOffControl(pane))
            set_values(tear_off, {{XmNseparatorType, XmSINGLE_DASHED_LINE}});

        Widget initial = nullptr;
        // The index grows with the buttons alone, so separators leave no gaps in the button names.
        for (int index = 0; const size_preset& preset : size_presets(work_.sizer.sizes())) {
            if (preset.starts_group)
                create(XmCreateSeparator, pane, "preset_size_separator");
            Widget button = push_button("preset_size_btn_" + std::to_string(index++), preset.label,
                                        [this, size = preset.size] { select_preset(size); })(pane, fields);
            // The first preset with the default size becomes the menu's initial choice; later ones
            // of equal size don't replace it.
            if (!initial && preset.size == default_canvas_size)
                initial = button;
        }
        return create(
            XmCreateOptionMenu, parent, "resize_main_window_option_menu",
            {{XmNlabelString, "Preset window size values"}, {XmNsubMenuId, pane}, {XmNmenuHistory, initial}});
    }

    // A preset takes effect at once, without Done. If the canvas refuses the size, the dialog
    // stays open with that size on the scales.
    void select_preset(extent size) {
        working = nearest_image_size(size);
        fields.show_values();
        if (store())
            close();
    }

    extent current() const override { return nearest_image_size(work_.state.window_size); }
    extent defaults() const override { return default_canvas_size; }
    // Reads the window's size again, so a resize made since the dialog opened is picked up.
    void reset_fields() override { take_current_values(); }

    bool store() override {
        // A refused size returns before the parameters are flagged, as nothing has changed.
        if (!work_.sizer.request_canvas_size(working))
            return false;
        flag_parameters_changed(work_.state);
        return true;
    }

    workspace& work_;
};

} // namespace

void show_resize_main_window_dialog(workspace& work) {
    work.app.fresh<resize_window_dialog>(work).open_with_allowed_size();
}

} // namespace varquin
