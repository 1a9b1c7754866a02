/*
 * Starts the chain of 3-D dialogs: a file is chosen first, then the general options such as
 * projection, stereo mode and output format. done() settles the light defaults and picks the next
 * step. A ray trace format skips the fill dialog, and without one the fill has to be chosen.
 */
#include "base/file_names.h"
#include "dialogs/file/file_boxes.h"
#include "dialogs/transform/three_d_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "explorer/transform_file.h"
#include "params/keywords.h"

#include <utility>

namespace varquin {
namespace {

struct toggle {
    const char* label;
    int value;
};

// A titled radio box, whose widgets are all named after `prefix`.
field question(const std::string& prefix, const std::string& title, const std::vector<toggle>& toggles,
               const int_binding& value, int row_count = 1) {
    // A prefix of "sphere" gives sphere_radio_box, sphere_radio_box_btn, sphere_radio_box_frame
    // and sphere_radio_box_label. Resources that refer to these widgets depend on the pattern.
    const std::string box = prefix + "_radio_box";
    std::vector<choice> choices;
    choices.reserve(toggles.size());
    for (const auto& [label, code] : toggles)
        choices.push_back({box + "_btn", label, code});
    // In a horizontal Motif row-column, XmNnumColumns counts rows, hence the parameter's name. The
    // eight ray trace formats are laid out in two rows this way.
    return framed(
        box + "_frame", box + "_label", title,
        radio_box(box, choices, value, {{XmNorientation, XmHORIZONTAL}, {XmNnumColumns, row_count}}));
}

class three_d_params_dialog : public transform_step_dialog {
public:
    explicit three_d_params_dialog(workspace& owner)
        : transform_step_dialog(
              owner, {"Select Three-D Parameters", "three_d_params_dialog", "Three Dimensional Options", 6}) {
        using settings = three_d_settings;
        // The toggles hold ints, so these become 1 and 0, and the same list can serve each plain
        // yes/no setting.
        const std::vector<toggle> yes_no = {{"Yes", true}, {"No", false}};
        // clang-format off
        build(rows("three_d_params_rows", {
                  columns("preview_row", {
                      question("preview", "Preview Mode?", yes_no, bind(&settings::preview)),
                      question("show_box", "Show Box?", yes_no, bind(&settings::showbox))}),
                  setting_scale("coarseness_scale", "Coarsness:", 3, 500, &settings::coarse),
                  question("sphere", "Spherical Projection?", yes_no, bind(&settings::sphere)),
                  question("stereo", "Stereo (Red/Blue 3D)?",
                           {{"No", 0}, {"Alternate", 1}, {"Photo", 3}, {"Superimpose", 2}},
                           bind(&settings::stereo), 2),
                  question("ray_trace", "Ray trace out?",
                           {{"No", 0}, {"DKB/POVRay", 1}, {"VIVID", 2}, {"RAYSHADE", 5},
                            {"RAW", 3}, {"ACROSPIN", 6}, {"MTV", 4}, {"DXF", 7}},
                           bind(&settings::ray), 2),
                  columns("output_row", {
                      question("brief", "Brief output?", yes_no, bind(&settings::brief)),
                      question("targa", "Targa output?", {{"No", false}, {"Yes", true}},
                               bind(&three_d_output::targa_out))}),
                  scene_name_field()}),
              {.help = "three_d_params_help_btn", .reset = "three_d_params_reset_btn",
               .defaults = "three_d_params_dialog_dflt_btn", .cancel = "three_d_params_dialog_cancel_btn",
               .done = "three_d_params_done_btn"});
        // clang-format on
    }

private:
    field scene_name_field() {
        // The reference leads to the working copy inside the dialog, not to a local, so the two
        // lambdas below can go on using it after this function returns.
        std::string& name = bind(&three_d_output::ray_name);
        // The suffix is added for display only: a name of "scene" is shown as "scene.ray", while
        // one that has an extension is shown as it is.
        const auto show = [&name] { return path_extension(name).empty() ? name + ".ray" : name; };
        const auto read = [&name](const std::string& text) {
            // An empty field keeps the previous name, and a long one is cut to max_path_length.
            // Either way the text is accepted.
            if (!text.empty())
                name = text.substr(0, max_path_length);
            return true;
        };
        return framed("show_box_radio_box_frame", "output_fname_textfield_label",
                      "Output file name:", text_field("output_fname_textfield", {show, read}));
    }

    // Everything returns to its initial value except the output file name, which comes from the
    // stored settings. A name that was typed but not yet stored is not the one kept.
    three_d_values defaults() const override { return {{}, {.ray_name = current().ray_name}}; }

    void done() override {
        // Options that came with the file's name are meant for that file.
        user_settings& settings = work.state.settings;
        // The exchange reads the flag and clears it in one step. If it was set, this Done keeps
        // the light settings, and the next Done resets them unless the flag has been set again.
        if (!std::exchange(settings.source.filename_given, false))
            reset_light_defaults(settings.three_d);

        if (settings.three_d.ray == scene_format::none)
            show_three_d_fill_dialog(work);
        else
            continue_after_fill(work);
    }
};

} // namespace

void load_transform_dialog(workspace& work) {
    // The parameters open only if the chosen file is accepted; otherwise the chain stops here. The
    // handler holds the workspace by reference, so the workspace must outlive the file box.
    choose_file(work, load_transform_fsb, [&work](const std::string& name) {
        if (choose_file_for_transform(work.state, name))
            show_three_d_params_dialog(work);
    });
}

void show_three_d_params_dialog(workspace& work) {
    work.app.kept<three_d_params_dialog>(work).open();
}

} // namespace varquin
