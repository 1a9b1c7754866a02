/*
 * Builds the parameter dialog of the current fractal type. It starts with facts that cannot be
 * edited, such as the type and a chosen definition file and entry, followed by the numbered fields
 * of the type_param_editor and the buttons that lead to other dialogs. Apply, reset, defaults and
 * cancel all pass through that editor, and the dialog is discarded when it is done. The help topic
 * is set from the type's table row before the dialog is shown.
 */
#include "dialogs/parameters/type_param_dialog.h"

#include "dialogs/file/definition_dialogs.h"
#include "dialogs/parameters/corner_dialog.h"
#include "dialogs/parameters/type_dialog_parts.h"
#include "explorer/choose_type.h"
#include "explorer/type_param_editor.h"
#include "toolkit/dialog.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// How the dialog speaks of one kind of definition.
struct definition_texts {
    definition_kind kind;
    // Goes into widget names: "frm" gives "type_param_frmfile_frame" and
    // "type_param_frmname_frame".
    std::string prefix;
    std::string file_caption;
    std::string name_caption;
    // Completes the captions of the return buttons.
    std::string noun;
};

// The order counts: it is the order of the facts in the dialog, and the last kind with a complete
// choice gets the return buttons.
const definition_texts definition_kinds[] = {
    {definition_kind::formula, "frm", "Formula file", "Formula name", "formula"},
    {definition_kind::ifs, "ifs", "IFS file", "IFS entry name", "IFS"},
    {definition_kind::lsystem, "lsys", "L-System file", "L-System name", "L-System"},
};

// A role of "type" gives the widgets "type_param_type_frame" and "type_param_type_label", and the
// text reads "Fractal type: " followed by the value.
field fact(const std::string& role, std::string_view caption, std::string_view value) {
    const std::string prefix = "type_param_" + role;
    return framed(prefix + "_frame", {}, {}, label(prefix + "_label", fmt::format("{}: {}", caption, value)));
}

class type_param_dialog : public standard_dialog {
public:
    type_param_dialog(workspace& work, int help_topic)
        : standard_dialog(
              work.app, {"Select Parameters", "type_specific_param_dialog", "Select Parameters", help_topic}),
          work_(work), editor_(work.state) {
        std::vector<field> list{fact("type", "Fractal type", editor_.type.shown_name())};
        // Points into the table above, which lasts as long as the program, and stays null when no
        // kind has a complete choice. The return buttons are then left out.
        const definition_texts* given = nullptr;
        for (const definition_texts& texts : definition_kinds) {
            const definition_choice& choice = definition_of(work.state.settings, texts.kind);
            // Both the file and the name must have been given; with only one of them, neither is
            // shown.
            if (choice.file_given && choice.name_given) {
                list.push_back(fact(texts.prefix + "file", texts.file_caption, choice.file));
                list.push_back(fact(texts.prefix + "name", texts.name_caption, choice.name));
                given = &texts;
            }
        }
        append_numbered_texts(list, editor_.texts, "type_param", "type_param");
        if (given)
            append_return_buttons(list, *given);
        list.push_back(push_button("param_corners_btn", "Corner coordinates", [this] { go_to_corners(); }));
        build(rows("type_param_rows", list), {"param_help_btn", "param_apply_btn", "param_reset_btn",
                                              "param_defaults_btn", "param_cancel_btn", "param_done_btn"});
    }

private:
    void append_return_buttons(std::vector<field>& list, const definition_texts& texts) {
        // For an L-system and "entry" this gives "Return to L-System entry name selection".
        const auto caption = [&](const char* what) {
            return fmt::format("Return to {} {} name selection", texts.noun, what);
        };
        list.push_back(push_button("param_file_btn", caption("file"), [this, kind = texts.kind] {
            done();
            select_definition_file(work_, kind);
        }));
        list.push_back(push_button("param_entry_btn", caption("entry"), [this, kind = texts.kind] {
            done();
            select_definition_entry(work_, kind, definition_of(work_.state.settings, kind).file);
        }));
    }

    bool apply_fields() override { return fields.read_texts() && editor_.apply(); }
    void reset_fields() override { editor_.reset(); }

    // The fields are read first, and a text that fails to read does not stop the defaults from
    // being taken.
    void default_fields() override {
        fields.read_texts();
        editor_.take_defaults();
    }

    void cancel() override {
        // The editor has to go first, because done() discards the dialog that holds it.
        editor_.cancel();
        done();
    }

    void done() override { app.discard<type_param_dialog>(); }

    void go_to_corners() {
        if (apply_fields())
            done();
        show_corner_param_dialog(work_);
    }

    workspace& work_;
    type_param_editor editor_;
};

} // namespace

void show_type_param_dialog(workspace& work) {
    // Looked up before the dialog is made, because the topic is part of the heading that the
    // constructor passes on.
    const int topic = offered_row(work.state.settings.iteration.fractal_type).help.param_help_topic;
    type_param_dialog& dialog = work.app.fresh<type_param_dialog>(work, topic);
    // Set first, the topic stays in force afterwards: the corner dialog has none of its own.
    work.app.help_topic = topic;
    dialog.show();
}

} // namespace varquin
