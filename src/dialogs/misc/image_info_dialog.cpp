/*
 * Shows the lines that describe the current image, one label to a line. They are read once, while
 * the dialog is built, so every request makes a fresh dialog.
 */
#include "dialogs/misc/image_info_dialog.h"

#include "explorer/image_info.h"
#include "toolkit/dialog.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// A snapshot, which does not follow later changes.
class image_info_dialog : public dialog {
public:
    explicit image_info_dialog(workspace& work)
        : dialog(work.app, {"Information About Current Image", "current_image_info_dialog",
                            "Info About Current Image"}) {
        std::vector<field> labels;
        for (const std::string& line : image_info_lines(work.state))
            labels.push_back(
                label(fmt::format("label_{}", labels.size()), line, {{XmNalignment, XmALIGNMENT_BEGINNING}}));
        // Done discards the dialog instead of closing it, since its labels hold fixed text that
        // would be out of date next time.
        build(framed("current_image_info_frame", "", "", rows("current_image_info_rowcol", labels)),
              {{"current_image_info_done_btn", "Done", [this] { app.discard<image_info_dialog>(); }}});
    }
};

} // namespace

void show_image_info_dialog(workspace& work) {
    work.app.fresh<image_info_dialog>(work).show();
}

} // namespace varquin
