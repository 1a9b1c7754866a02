/*
 * Joins the image file boxes to loading and saving. A save passes `confirm_image_save`, the file
 * box and `confirm_overwrite` in that order, and stops at the first refusal.
 */
#include "dialogs/file/image_file_dialogs.h"

#include "dialogs/file/file_boxes.h"
#include "explorer/load_image.h"
#include "explorer/save_image.h"

namespace varquin {

void load_image_dialog(workspace& work) {
    choose_file(work, load_image_fsb, [&work](const std::string& name) { load_image_file(work, name); });
}

void save_image_dialog(workspace& work) {
    work.app.help_topic = save_image_fsb.help_topic;
    if (!confirm_image_save(work.state))
        return;
    choose_file(work, save_image_fsb, [&work](const std::string& name) {
        image_source& source = work.state.settings.source;
        source.image_3d_mode = source.overlay = false;
        // The path may differ from the name chosen, so the overwrite check has to be made on this
        // result.
        const std::string path = image_save_name(work.state, name);
        if (confirm_overwrite(work, path, true))
            save_image(work.state, path);
    });
}

void load_image_file(workspace& work, const std::string& name) {
    // A window that cannot grow enough shows as much of the picture as it can.
    const action on_refusal = [&state = work.state] { state.window_refused = true; };
    // The picture's size reaches the window through this callback, during the load.
    load_image(work.state, name,
               [&](extent size) { return work.sizer.request_canvas_size(size, on_refusal); });
}

} // namespace varquin
