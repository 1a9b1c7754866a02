/*
 * Lets the user pick a fractal type, then opens the dialog that fits it. While a name is being
 * typed, the application's help topic follows it, so help is about the type in the text field.
 * After OK the type is put into the state, and show_current_parameters() asks the state what input
 * that type needs and passes control to the matching dialog.
 */
#include "dialogs/parameters/type_selection_dialog.h"

#include "dialogs/file/definition_dialogs.h"
#include "dialogs/parameters/julibrot_dialogs.h"
#include "dialogs/parameters/type_dialog_parts.h"
#include "dialogs/parameters/type_param_dialog.h"
#include "explorer/choose_type.h"
#include "fractals/type_table.h"
#include "toolkit/message_boxes.h"

namespace varquin {
namespace {

class type_selection_dialog : public type_list {
public:
    explicit type_selection_dialog(workspace& work)
        : type_list(work.app, {"type_selection_dialog", "Select a Fractal Type", work.app.help_topic},
                    "Fractal Types"),
          work_(work), text_(XtNameToWidget(widget(), "Text")) {
        const std::vector<std::string> names = offered_type_names();
        const fractal_id current = work.state.settings.iteration.fractal_type;
        // The table is asked first, as the row is looked up only for a type it contains. A current
        // type that is not offered leaves the last name selected, which needs a list that is not
        // empty.
        const bool is_listed = fractal_type_table.contains(current) && offered_row(current).is_offered();
        set_items(names, is_listed ? std::string(offered_row(current).name) : names.back());

        on_ok = [this](const std::string& name) {
            close();
            // Must precede the next call, which reads the type from the state. The name comes from
            // the list, so a row is expected for it.
            chooser_.choose(work_.state, *find_type(name));
            show_current_parameters(work_);
        };
        on_help = [this] { type_help(); };
        // Motif makes this call after each change of the text, so the topic keeps up with the
        // typing.
        on(text_, XmNvalueChangedCallback, [this] { follow_typed_name(); });
    }

    void open() {
        show();
        // The text may be the same as before, in which case no change is reported, so the topic is
        // set here as well.
        follow_typed_name();
    }

private:
    // Makes the topic of that type the current one. False when there is no such type.
    bool follow_typed_name() {
        const fractal_type_row* row = find_type(typed_text(text_));
        // A name that is still incomplete or unknown leaves the last valid topic in force.
        if (row)
            work_.app.help_topic = row->help.param_help_topic;
        return row != nullptr;
    }

    // The topic is brought up to date before it is read. Without a matching type a caution appears
    // instead, with its own wording for an empty field.
    void type_help() {
        if (follow_typed_name())
            return work_.app.read_help(work_.app.help_topic);
        const std::string name = typed_text(text_);
        show_caution_dialog(work_.app, name.empty() ? "No fractal type selected." : no_such_type(name));
    }

    workspace& work_;
    Widget text_;
    type_chooser chooser_;
};

} // namespace

void show_type_selection_dialog(workspace& work) {
    work.app.kept<type_selection_dialog>(work).open();
}

void show_current_parameters(workspace& work) {
    switch (begin_type_input(work.state)) {
    case type_input::nothing: return;
    case type_input::orbit_type: return select_orbit_type_dialog(work);
    case type_input::definition:
        // The dereference relies on begin_type_input() answering "definition" only for a type that
        // has a kind of definition.
        return take_up_definition(work, *definition_kind_of(work.state.type_row().type));
    case type_input::parameters: return show_type_param_dialog(work);
    }
}

} // namespace varquin
