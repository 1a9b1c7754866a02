/*
 * Edits the position of the view, either as corner coordinates or as centre and magnification. The
 * corner_editor holds the texts, the fields are bound to them, and applying first reads the fields
 * into the editor and then lets the editor act on them. The mode is fixed for the life of a
 * dialog, so a change of mode opens a new one.
 */
#include "dialogs/parameters/corner_dialog.h"

#include "dialogs/parameters/type_dialog_parts.h"
#include "dialogs/parameters/type_param_dialog.h"
#include "explorer/corner_editor.h"
#include "toolkit/dialog.h"

namespace varquin {
namespace {

class corner_dialog : public standard_dialog {
public:
    corner_dialog(workspace& work, bool use_center_mag)
        : standard_dialog(work.app, {"corner_values", "corner_param_dialog",
                                     use_center_mag ? "Center Magnification" : "Corner Coordinates"}),
          work_(work), editor_(work.state) {
        std::vector<field> list;
        // The counter runs beside the loop to pair each text with the prefix of the same position.
        // The line must be a reference, since the field is bound to the text inside the editor.
        for (std::size_t i = 0; edited_text & line : editor_.texts)
            list.push_back(titled_text_field(std::string(editor_.prefix(i++)), line.label,
                                             bind_text(line.text), centered_title()));
        if (editor_.can_toggle())
            list.push_back(mode_button(use_center_mag));
        // The parameter dialog appears in either case, but this one closes only when its texts
        // were applied.
        list.push_back(push_button("corners_type_parm_btn", "Return to Parameters", [this] {
            if (apply_fields())
                close();
            show_type_param_dialog(work_);
        }));
        build(rows("corner_rows", list), {"corners_help_btn", "corners_apply_btn", "corners_reset_btn",
                                          "corners_defaults_btn", "corners_cancel_btn", "corners_done_btn"});
    }

private:
    field mode_button(bool use_center_mag) {
        // Captures the workspace and the old mode, not the dialog, so it does not depend on this
        // object while the next dialog is made. The setting must be flipped first, because
        // show_corner_param_dialog() reads it.
        const action toggle = [&work = work_, use_center_mag] {
            work.state.settings.given.use_center_mag = !use_center_mag;
            show_corner_param_dialog(work);
        };
        return use_center_mag
                   ? push_button("corners_cmag_btn", "Toggle to Corner Coordinates Mode", toggle)
                   : push_button("corners_crnr_btn", "Toggle to Center Magnification Mode", toggle);
    }

    // The editor is not asked to apply when a text could not be read.
    bool apply_fields() override { return fields.read_texts() && editor_.apply(); }
    void reset_fields() override { editor_.reset(); }
    void default_fields() override { editor_.take_defaults(); }

    workspace& work_;
    corner_editor editor_;
};

} // namespace

void show_corner_param_dialog(workspace& work) {
    work.app.fresh<corner_dialog>(work, work.state.settings.given.use_center_mag).show();
}

} // namespace varquin
