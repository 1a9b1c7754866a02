/*
 * Asks for the name of the Targa output file as a step before a 3-D transform. The field edits
 * lightname in working, store() checks and shortens it before the base class stores it, and done()
 * starts the transform.
 */
#include "dialogs/transform/three_d_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "explorer/transform_file.h"
#include "params/keywords.h"

namespace varquin {
namespace {

// Its Cancel leaves the transform waiting for "Create Image".
class check_tgafile_dialog : public three_d_dialog {
public:
    explicit check_tgafile_dialog(workspace& owner)
        : three_d_dialog(owner,
                         {"Check Targa Output File", "check_tgafile_dialog", "Check Targa Output File", 5}) {
        build(framed("check_tgafile_frame", "check_tgafile_label", "Enter name of Targa output file to use",
                     text_field("check_tgafile_textfield", bind_text(bind(&three_d_output::lightname)))),
              {.help = "check_tgafile_dialog_help_btn",
               .cancel = "check_tgafile_dialog_cancel_btn",
               .done = "check_tgafile_dialog_done_btn"});
    }

private:
    bool store() override {
        // An empty name is refused with a bell, and nothing is stored.
        if (working.lightname.empty()) {
            work.state.user.ring_bell();
            return false;
        }
        // Cuts an overlong name to its first max_path_length characters and leaves a shorter one
        // as it is. This has to happen before the base class stores the values.
        working.lightname = working.lightname.substr(0, max_path_length);
        return three_d_dialog::store();
    }

    void done() override { transform_file(work.state); }
};

} // namespace

void show_check_tgafile_dialog(workspace& work) {
    work.app.kept<check_tgafile_dialog>(work).open();
}

} // namespace varquin
