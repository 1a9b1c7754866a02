/*
 * Leads through the choice of an orbit for a julibrot. The selection list stores the chosen orbit
 * type in the state and opens the page of its parameters, whose done step opens the page of the 3D
 * mode. Both pages share a base class that builds the numbered fields around a julibrot_editor and
 * differ in their editor, heading and widget names.
 */
#include "dialogs/parameters/julibrot_dialogs.h"

#include "dialogs/parameters/type_dialog_parts.h"
#include "explorer/choose_type.h"
#include "explorer/julibrot_editor.h"
#include "fractals/type_table.h"
#include "toolkit/dialog.h"

namespace varquin {
namespace {

// Holds for the selection list only; the parameter page works under the topic of the chosen orbit.
constexpr int julibrot_help_topic = 133;

class julibrot_page : public standard_dialog {
protected:
    julibrot_page(application& owner, const dialog_heading& heading, julibrot_editor editor)
        : standard_dialog(owner, heading), editor_(std::move(editor)) {}

    // Two prefixes are needed because the names do not agree: the 3D page has
    // "orbit_param_3d_frame_1" but "orbit_3d_param_textfield_1" and "orbit_3d_param_apply_btn".
    // The header comes first in the list, and the fields are bound to the texts in editor_, which
    // therefore has to live as long as the page.
    void build_page(field header, const std::string& prefix, const std::string& field_prefix) {
        std::vector<field> list{std::move(header)};
        append_numbered_texts(list, editor_.texts, prefix, field_prefix);
        // The button names are kept in variables because build() receives bare character pointers,
        // which are valid only until this function returns.
        const std::string apply = field_prefix + "_apply_btn";
        const std::string cancel = field_prefix + "_cancel_btn";
        const std::string done = field_prefix + "_done_btn";
        build(rows(prefix + "_rows", list),
              {.apply = apply.c_str(), .cancel = cancel.c_str(), .done = done.c_str()});
    }

private:
    // Reading comes first, and a failure there keeps the editor from applying.
    bool apply_fields() override { return fields.read_texts() && editor_.apply(); }

    julibrot_editor editor_;
};

class julibrot_3d_dialog : public julibrot_page {
public:
    explicit julibrot_3d_dialog(workspace& work)
        : julibrot_page(
              work.app,
              {"Julibrot 3D Parameters", "julibrot_3d_parm_dialog", "Select Julibrot 3D Parameters"},
              julibrot_editor::viewing_params(work.state)) {
        build_page(label("orbit_param_3d_header", "Julibrot 3D Mode Parameters"), "orbit_param_3d",
                   "orbit_3d_param");
    }
};

class orbit_param_dialog : public julibrot_page {
public:
    explicit orbit_param_dialog(workspace& work)
        : julibrot_page(work.app, {"Select Parameters", "orbit_specific_param_dialog", "Select Parameters"},
                        julibrot_editor::orbit_params(work.state)),
          work_(work) {
        build_page(label("orbit_param_orbit_header", "Julibrot Orbit Parameters"), "orbit_param",
                   "orbit_param");
    }

private:
    // Takes the place of the base class's done step, so finishing this page goes on to the 3D
    // parameters.
    void done() override { app.fresh<julibrot_3d_dialog>(work_).show(); }

    workspace& work_;
};

class orbit_selection_dialog : public type_list {
public:
    explicit orbit_selection_dialog(workspace& work)
        : type_list(work.app, {"orbit_selection_dialog", "Select Orbit Type", julibrot_help_topic},
                    "Select Orbit Algorithm for Julibrot") {
        // The list opens with "julia" as the selected name.
        set_items(orbit_type_names(), "julia");
        on_ok = [&work](const std::string& name) {
            const fractal_type_row& orbit = *find_type(name);
            work.app.discard<orbit_selection_dialog>();
            work.app.help_topic = orbit.help.param_help_topic;
            // Must come before the parameter page is made, since that page builds its editor from
            // the state in its constructor.
            choose_orbit_type(work.state, orbit);
            work.app.fresh<orbit_param_dialog>(work).show();
        };
    }
};

} // namespace

void select_orbit_type_dialog(workspace& work) {
    work.app.fresh<orbit_selection_dialog>(work).show();
}

} // namespace varquin
