/*
 * Shows and changes the freestyle brush and the freestyle mode. The scales are bound to the
 * editor's brush, so a change goes there at once, and Apply and Reset just show the current values
 * again. Opening calls start_adjusting_brush, and Done and Cancel call finish_adjusting_brush
 * before they close the dialog.
 */
#include "base/convert.h"
#include "dialogs/color/color_fields.h"
#include "dialogs/color/editor_dialogs.h"
#include "display/cycling_clock.h"

namespace varquin {
namespace {

// Its fields work on the editor's brush itself.
class freestyle_dialog : public dialog {
public:
    explicit freestyle_dialog(workspace& work)
        : dialog(work.app, {"freestyle_shell", "freestyle_dialog", "Freestyle Mode", palette_editor_help}),
          work_(work), editor_(color_tools_of(work).editor) {
        build(content(), {{"freestyle_help_button", "Help", [this] { read_help(); }},
                          {"freestyle_apply_button", "Apply", [this] { fields.show_values(); }},
                          {"freestyle_reset_button", "Reset", [this] { fields.show_values(); }},
                          {"freestyle_dflt_button", "Defaults", [this] { defaults(); }},
                          {"freestyle_cancel_button", "Cancel", [this] { cancel(); }},
                          {"freestyle_done_button", "Done", [this] { done(); }}});
        follow_when_idle();
    }

    void open() {
        editor_.start_adjusting_brush();
        show();
        work_.view.lend_colormap(shell());
    }

private:
    field content() {
        freestyle_brush& brush = editor_.brush;
        const int num_colors = work_.state.colors.num_colors;
        // Reading and writing are not symmetric: the scale shows what half_width makes of the
        // brush for this number of colours, but stores its own number in `range`.
        const int_binding range([&brush, num_colors] { return brush.half_width(num_colors); },
                                [&brush](int entries) { brush.range = entries; });
        const field modes =
            rows("freestyle_modes",
                 {on_off_box("freestyle_mode", "Color Editor Freestyle Mode", freestyle_mode::on),
                  on_off_box("freestyle_wrap", "Freestyle Wraparound Mode", freestyle_mode::wraparound)});
        // The index is the centre colour, so moving the centre scale makes this panel show another
        // palette entry. Its scales work at any time, as `editable` is constantly true.
        const field center = register_panel(
            work_, editor_,
            {"freestyle_color_register_frame", "freestyle_color_register_form", "freestyle",
             "freestyle_register_static_label", "freestyle_dynamic_label", "freestyle_register_colorbox"},
            [&brush] { return brush.center_color; }, [] { return true; });
        // For 256 colours the endpoint scales run from automatic_endpoint to 255 and the range
        // scale from 1 to 511.
        return rows(
            "freestyle_rows",
            {columns("freestyle_columns", {modes, center}),
             scale("freestyle_color_scale", "Palette index to use as center color", 0, num_colors - 1,
                   brush.center_color),
             scale("freestyle_endcolor_lo_scale", "Left (low) endpoint color for transform (-1 = auto)",
                   automatic_endpoint, num_colors - 1, brush.left_endpoint),
             scale("freestyle_endcolor_hi_scale", "Right (high) endpoint color for transform (-1 = auto)",
                   automatic_endpoint, num_colors - 1, brush.right_endpoint),
             scale("freestyle_range_scale", "Range of colors (from center)", 1, 2 * num_colors - 1, range),
             scale("freestyle_transp_scale", "Transparency of the overlayed colors (%)", 0, 100,
                   brush.transparency)});
    }

    // The modes build on each other: wraparound turns freestyle on, and without freestyle there is none.
    field on_off_box(const std::string& name, const char* title, freestyle_mode level) {
        // Needs the modes numbered off, on, wraparound without gaps. With wraparound set, both
        // boxes show On. Turning wraparound off then leaves plain freestyle, and turning freestyle
        // off ends wraparound too.
        const auto is_on = [this, level] { return editor_.selection().freestyle >= level; };
        const auto turn = [this, level, is_on](int on) {
            // Without this test, choosing On in the freestyle box would lower wraparound to plain
            // freestyle.
            if (on != is_on())
                editor_.set_freestyle(on ? level : freestyle_mode{code_of(level) - 1});
        };
        return framed(name + "_frame", name + "_label", title,
                      radio_box("freestyle_radio_box",
                                {{name + "_on_toggle", "On", true}, {name + "_off_toggle", "Off", false}},
                                {is_on, turn}));
    }

    void defaults() {
        // Replaces the whole brush without going through the scales, so they have to be shown
        // again.
        editor_.brush = editor_.default_brush();
        fields.show_values();
    }

    void done() {
        editor_.finish_adjusting_brush();
        close();
    }

    // Turns freestyle off and then closes as Done does. It does not itself restore the brush,
    // since the scales have written to it directly.
    void cancel() override {
        editor_.set_freestyle(freestyle_mode::off);
        done();
    }

    workspace& work_;
    palette_editor& editor_;
};

} // namespace

dialog& show_freestyle_dialog(workspace& work) {
    auto& freestyle = work.app.kept<freestyle_dialog>(work);
    freestyle.open();
    return freestyle;
}

} // namespace varquin
