/*
 * Asks which colour map a transform should use and then goes on to the planar 3-D dialog. The
 * field is bound to map_name_, which offer() fills with a suggestion and store() hands to the
 * explorer.
 */
#include "dialogs/transform/three_d_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "explorer/transform_file.h"

namespace varquin {
namespace {

class check_mapfile_dialog : public transform_step_dialog {
public:
    explicit check_mapfile_dialog(workspace& owner)
        : transform_step_dialog(owner,
                                {"Check Color Map File", "check_mapfile_dialog", "Check Color Map File", 4}) {
        build(framed("check_mapfile_frame", "check_mapfile_label",
                     "Enter name of .map file to use, or '*' to\nuse palette from the image to be loaded.",
                     text_field("check_mapfile_textfield", bind_text(map_name_))),
              {.help = "check_mapfile_dialog_help_btn",
               .cancel = "check_mapfile_dialog_cancel_btn",
               .done = "check_mapfile_dialog_done_btn"});
    }

    // The name is set before opening, so that the dialog opens with the suggestion of this call
    // and not with a name from an earlier one.
    void offer(std::string map_name) {
        map_name_ = std::move(map_name);
        open();
    }

private:
    // The answer of choose_transform_map() is passed on unchanged, so that function decides
    // whether the name is accepted.
    bool store() override { return choose_transform_map(work.state, map_name_); }
    void done() override { show_three_d_planar_dialog(work); }

    std::string map_name_;
};

} // namespace

void show_check_mapfile_dialog(workspace& work) {
    work.app.kept<check_mapfile_dialog>(work).offer(offered_transform_map(work.state));
}

} // namespace varquin
