/*
 * Supplies the shared pieces of the type dialogs: a selection list that answers unknown names with
 * an error box, the wording of that error, and a loop that turns editable texts into numbered,
 * framed fields.
 */
#include "dialogs/parameters/type_dialog_parts.h"

#include "toolkit/message_boxes.h"

#include <Xm/SelectioB.h>
#include <fmt/core.h>

namespace varquin {

// With XmNmustMatch set, Motif reports a typed name that is not in the list as a mismatch and not
// as OK, which is what on_no_match answers.
type_list::type_list(application& app, const selection_heading& heading, const char* list_label)
    : selection_box(app, XmCreateSelectionDialog, heading,
                    {{XmNlistLabelString, list_label},
                     {XmNlistVisibleItemCount, 10},
                     {XmNmustMatch, True},
                     {XmNtextColumns, 40}}) {
    on_no_match = [&app](const std::string& name) {
        show_selection_error(app, "type_selection_error_dialog", no_such_type(name));
    };
}

std::string no_such_type(std::string_view name) {
    return fmt::format("Fractal type \"{}\" does not exist.", name);
}

void append_numbered_texts(std::vector<field>& list, std::span<edited_text> texts, std::string_view prefix,
                           std::string_view field_prefix) {
    // The line is a reference because the field stays bound to its text, so the texts must outlive
    // the fields.
    for (int number = 1; edited_text & line : texts) {
        list.push_back(
            framed(fmt::format("{}_frame_{}", prefix, number), fmt::format("{}_label_{}", prefix, number),
                   line.label,
                   text_field(fmt::format("{}_textfield_{}", field_prefix, number), bind_text(line.text)),
                   centered_title()));
        ++number;
    }
}

} // namespace varquin
