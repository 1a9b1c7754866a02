/*
 * Collects the comments and the palette choice for one new parameter entry, then writes it. The
 * fields are bound to a single record, entry_, which also receives the file and entry names handed
 * over by the caller; the user sees those two names but can't edit them here. Typed comments reach
 * the record when the texts are read, which has to happen before it is written.
 */
#include "dialogs/file/save_parameters_dialog.h"

#include "base/convert.h"
#include "dialogs/file/file_boxes.h"
#include "explorer/parameter_entries.h"
#include "toolkit/dialog.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// The comments and the choice of palette stay as the user left them, for the next entry.
class entry_options_dialog final : public dialog {
public:
    explicit entry_options_dialog(workspace& work)
        : dialog(work.app, {"save_parms_shell", "save_parms_dialog", "Save Parameter Options", 18}),
          work_(work) {
        build(content(), {{"save_parms_help_btn", "Help", [this] { read_help(); }},
                          {"save_parms_cancel_btn", "Cancel", [this] { cancel(); }},
                          {"save_parms_done_btn", "Done", [this] { save(); }}});
        // The third toggle needs a file name as well, so the file box follows that choice and its
        // callback puts the path in map_name. The other two choices leave map_name as it is.
        fields.on_change = [this] {
            if (entry_.palette == palette_record::map_reference)
                choose_file(work_, mapfile_pointer_fsb,
                            [this](const std::string& path) { entry_.map_name = path; });
        };
    }

    void open(const std::string& file_name, const std::string& entry_name) {
        // The result is not tested, since nothing is written yet. It is save() that stops on a
        // failed read.
        fields.read_texts();
        entry_.file_name = file_name;
        entry_.entry_name = entry_name;
        show();
    }

private:
    field content() {
        const resources at_left{{XmNalignment, XmALIGNMENT_BEGINNING}};
        // The labels take functions instead of fixed text because the dialog is built before
        // open() supplies the names.
        std::vector<field> parts{
            label(
                "file_name_label", [this] { return "Parameter file name: " + entry_.file_name; }, at_left),
            label(
                "entry_name_label", [this] { return "Parameter file entry name: " + entry_.entry_name; },
                at_left)};
        // Widget names count from 0 and captions from 1, so i = 0 gives comment_frame_0 under
        // "Comment #1".
        for (std::size_t i = 0; i < entry_.comments.size(); ++i)
            parts.push_back(framed(fmt::format("comment_frame_{}", i), fmt::format("comment_label_{}", i),
                                   fmt::format("Comment #{}", i + 1),
                                   text_field(fmt::format("comment_textfield_{}", i),
                                              bind_text(entry_.comments[i]), {{XmNcolumns, 56}})));

        using enum palette_record;
        const field palette = radio_box(
            "record_color_radio_box",
            {{"record_color_yes_toggle", "Yes", code_of(colors)},
             {"record_color_no_toggle", "No", code_of(none)},
             {"record_color_file_toggle", "Point to color map file name...", code_of(map_reference)}},
            entry_.palette);
        parts.push_back(framed("record_color_radio_box_frame", "record_color_radio_box_label",
                               "Record current color palette?",
                               rows("record_color_radio_box_rc", {palette})));
        return rows("save_parms_fields", parts);
    }

    void save() {
        // The texts must be in entry_ before it is written. If reading or writing fails, the
        // dialog stays open with its contents.
        if (fields.read_texts() && write_parameter_entry(work_.state, entry_))
            close();
    }

    workspace& work_;
    new_entry entry_;
};

} // namespace

void save_parameters_dialog(workspace& work, const std::string& file_name, const std::string& entry_name) {
    work.app.kept<entry_options_dialog>(work).open(file_name, entry_name);
}

} // namespace varquin
