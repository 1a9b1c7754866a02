/*
 * Asks for a file name and then loads a palette from that file or saves the present one to it.
 */
#include "dialogs/color/map_dialogs.h"

#include "dialogs/file/file_boxes.h"
#include "display/cycling_clock.h"
#include "palette/map_file.h"

namespace varquin {

void load_map_dialog(workspace& work) {
    choose_file(work, load_map_fsb,
                [&work](const std::string& name) { color_tools_of(work).load_map(name); });
}

void save_palette_dialog(workspace& work) {
    choose_file(work, save_palette_fsb, [&work](const std::string& name) {
        // Asked once the name is known; if the answer is false, nothing is saved.
        if (confirm_overwrite(work, name))
            save_palette(name, work.state.colors, work.state.user);
    });
}

} // namespace varquin
