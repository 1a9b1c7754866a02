/*
 * Wraps a Motif selection box that answers once and owns itself through `self_`. `make` wires OK,
 * no match and Cancel so that each dismisses the dialog first; the caller's handler then gets the
 * name, except on Cancel.
 */
#include "dialogs/file/entry_dialog.h"

#include <Xm/SelectioB.h>

namespace varquin {

entry_dialog::entry_dialog(application& app, const entry_dialog_heading& heading)
    : selection_box(app, XmCreateSelectionDialog, heading.heading,
                    {{XmNlistLabelString, heading.list_label},
                     {XmNchildPlacement, XmPLACE_BELOW_SELECTION},
                     {XmNlistVisibleItemCount, 10},
                     {XmNtextColumns, 40},
                     {XmNmustMatch, True},
                     {XmNresizePolicy, XmRESIZE_GROW}}),
      owner_(app) {}

std::shared_ptr<entry_dialog> entry_dialog::make(application& app, const entry_dialog_heading& heading,
                                                 handler listed, handler unlisted) {
    // The constructor is private, which rules out `std::make_shared`.
    auto* dialog = new entry_dialog(app, heading);
    dialog->self_.reset(dialog);
    const auto dismiss_before = [dialog](handler reply) {
        return [dialog, reply = std::move(reply)](const std::string& name) {
            dialog->dismiss();
            reply(name);
        };
    };
    dialog->on_ok = dismiss_before(std::move(listed));
    dialog->on_no_match = dismiss_before(std::move(unlisted));
    dialog->on_cancel = [dialog] { dialog->dismiss(); };
    return dialog->self_;
}

void entry_dialog::show_names(const std::vector<std::string>& names, const std::string& selected) {
    set_items(names, selected);
    show();
    XmProcessTraversal(name_field(), XmTRAVERSE_CURRENT);
}

void entry_dialog::dismiss() {
    close();
    // A handler stored in this dialog may be running, so ownership goes to the application;
    // dropping the last pointer here would destroy that handler during its own call.
    owner_.retire(std::move(self_));
}

} // namespace varquin
