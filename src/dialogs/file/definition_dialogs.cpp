/*
 * Leads from a file to one of its entries for three kinds of definition, with one table supplying
 * the differing names, titles and labels. `select_definition_file` passes the chosen path to
 * `select_definition_entry`, which lists the entries with a preview and, once one is accepted,
 * opens the type's parameters. At most one entry list per kind stays up: a weak pointer per kind
 * finds the earlier one, which is dismissed first.
 */
#include "dialogs/file/definition_dialogs.h"

#include "base/text.h"
#include "dialogs/file/entry_dialog.h"
#include "dialogs/file/file_boxes.h"
#include "dialogs/parameters/type_param_dialog.h"
#include "image/geometry.h"
#include "toolkit/message_boxes.h"

#include <Xm/Label.h>
#include <Xm/ScrolledW.h>
#include <fmt/core.h>

#include <algorithm>

namespace varquin {
namespace {

struct definition_dialogs {
    file_box files;
    const char* name;
    const char* title;
    const char* list_label;
    const char* preview_name;
    const char* error_box_name;
    const char* entry_noun;
};

// In the order of `definition_kind`.
constexpr definition_dialogs descriptions[] = {
    {formula_file_fsb, "formula_selection_dialog", "Select Formula Set", "Formula File Entries",
     "formula_label", "formula_selection_error_dialog", "Formula set"},
    {ifs_file_fsb, "ifs_selection_dialog", "Select IFS Parameter Set", "IFS Parameter File Entries",
     "ifs_label", "ifs_selection_error_dialog", "IFS parameter set"},
    {lsystem_file_fsb, "lsystem_selection_dialog", "Select L-System Set", "L-System File Entries",
     "lsys_label", "lsys_selection_error_dialog", "L-System set"},
};

// Indexes by the enumerator's value, so a new kind needs its row at the same position in the
// table.
const definition_dialogs& description_of(definition_kind kind) {
    return descriptions[static_cast<int>(kind)];
}

using open_entry_dialogs = std::map<definition_kind, std::weak_ptr<entry_dialog>>;

// Returns the spelling found in the file, not the one in the settings: a current name `Dragon`
// selects an entry `dragon`. Without a given or matching name it is the first, so `names` must not
// be empty.
std::string initial_name(const std::vector<std::string>& names, const definition_choice& current) {
    const auto found = std::ranges::find_if(names, [&](const std::string& name) {
        return current.name_given && equal_ignoring_case(name, current.name);
    });
    return found == names.end() ? names.front() : *found;
}

// What the window manager's frame of a dialog takes of the screen's width and of its height.
constexpr int frame_room = 48;

// The room beside the view that a scroll bar of the window takes when it is shown.
int bar_room(Widget window, const char* bar_name, const char* thickness) {
    // With a spacing of 4, a bar 15 thick and a highlight of 2, the result is 4 + 15 + 2 * 2 = 23.
    Widget bar = get_value<Widget>(window, bar_name);
    // The window then also keeps the bar's highlight around its view.
    return get_value<Dimension>(window, XmNspacing) + get_value<Dimension>(bar, thickness) +
           2 * get_value<Dimension>(bar, XmNhighlightThickness);
}

// The window is as large as the largest of the texts needs, so that the list stays in place under the
// pointer, but no larger than the screen allows: a larger text scrolls.
void fit_preview(Widget dialog, Widget window, Widget preview, const std::vector<std::string>& texts) {
    // The label resizes itself to each text, so setting them in turn and reading its size back
    // measures them; width and height may come from different texts.
    extent text;
    for (const std::string& shown : texts) {
        set_values(preview, {{XmNlabelString, shown}});
        text = {std::max<int>(text.width, get_value<Dimension>(preview, XmNwidth)),
                std::max<int>(text.height, get_value<Dimension>(preview, XmNheight))};
    }
    const int border = 2 * get_value<Dimension>(window, XmNshadowThickness);
    // Sized for the full text first, so that what the dialog then asks for beyond the text is the
    // room its other parts need. On a screen 1024 wide, a text of 900 and a wish of 940 leave 1024
    // - 48 - 40 = 936.
    set_values(window, {{XmNwidth, text.width + border}, {XmNheight, text.height + border}});

    XtWidgetGeometry wanted{};
    XtQueryGeometry(dialog, nullptr, &wanted);
    const Screen* screen = XtScreen(dialog);
    const extent room{std::max(screen->width - frame_room - (wanted.width - text.width), 0),
                      std::max(screen->height - frame_room - (wanted.height - text.height), 0)};
    const int vertical = bar_room(window, XmNverticalScrollBar, XmNwidth);
    const int horizontal = bar_room(window, XmNhorizontalScrollBar, XmNheight);
    // Either bar takes room from the other direction.
    bool down = false;
    bool across = false;
    // One pass can miss a bar. With bars of 20, room for 600 by 400 and a text of 610 by 390, the
    // first pass finds only `across`; the second sees 390 + 20 > 400 and sets `down` too.
    for (int pass = 0; pass < 2; ++pass) {
        down = text.height + (across ? horizontal : 0) > room.height;
        across = text.width + (down ? vertical : 0) > room.width;
    }
    // A scrolling direction fills its room; the other gets the text plus the crossing bar.
    const int width = across ? room.width : text.width + (down ? vertical : 0);
    const int height = down ? room.height : text.height + (across ? horizontal : 0);
    set_values(window, {{XmNwidth, width + border}, {XmNheight, height + border}});
}

// The preview keeps its text while the field holds no entry's name.
void add_preview(entry_dialog& dialog, definition_kind kind, entry_list entries) {
    std::vector<std::string> texts;
    for (const std::string& name : entries.sorted_names())
        texts.push_back(describe_definition(kind, name, *entries.first_in_any_case(name)));

    Widget window = create(XmCreateScrolledWindow, dialog.widget(), "preview_window",
                           {{XmNscrollingPolicy, XmAUTOMATIC}});
    Widget preview = create_unmanaged(XmCreateLabel, window, description_of(kind).preview_name,
                                      {{XmNalignment, XmALIGNMENT_BEGINNING}});
    fit_preview(dialog.widget(), window, preview, texts);
    XtManageChild(preview);
    Widget name_field = dialog.name_field();
    // The callback owns the entries from here on, as it runs after this function has returned.
    on(name_field, XmNvalueChangedCallback, [=, entries = std::move(entries)] {
        const std::string name = typed_text(name_field);
        if (const std::optional<std::string_view> entry = entries.first_in_any_case(name))
            set_values(preview, {{XmNlabelString, describe_definition(kind, name, *entry)}});
    });
}

} // namespace

void take_up_definition(workspace& work, definition_kind kind) {
    const definition_choice& choice = definition_of(work.state.settings, kind);
    if (!choice.file_given || !choice.name_given)
        select_definition_file(work, kind);
    else if (load_definition(work.state, kind))
        show_type_param_dialog(work);
}

void select_definition_file(workspace& work, definition_kind kind) {
    choose_file(work, description_of(kind).files,
                [&work, kind](const std::string& path) { select_definition_entry(work, kind, path); });
}

void select_definition_entry(workspace& work, definition_kind kind, const std::string& path) {
    // The first use of a kind makes an empty pointer here, and `lock` then yields null, as it does
    // once the earlier dialog is gone.
    std::weak_ptr<entry_dialog>& open = work.app.kept<open_entry_dialogs>()[kind];
    if (const std::shared_ptr<entry_dialog> earlier = open.lock())
        earlier->dismiss();
    std::optional<entry_list> entries = open_definition_file(work.state, kind, path);
    if (!entries)
        return;

    const definition_dialogs& about = description_of(kind);
    const auto listed = [&work, kind, path](const std::string& name) {
        // A parameter entry may have named another file while the list was up.
        set_definition_file(work.state, kind, path);
        if (choose_definition(work.state, kind, name))
            show_type_param_dialog(work);
    };
    // `about` refers into the static table, so the handler can use it after this function returns.
    const auto unlisted = [&work, &about](const std::string& name) {
        show_selection_error(work.app, about.error_box_name,
                             fmt::format("{} {} does not exist.", about.entry_noun, name));
    };
    const std::shared_ptr<entry_dialog> dialog = entry_dialog::make(
        work.app, {{about.name, about.title, about.files.help_topic}, about.list_label}, listed, unlisted);
    open = dialog;

    // The names are taken first because `add_preview` gets the entries by move.
    const std::vector<std::string> names = entries->sorted_names();
    add_preview(*dialog, kind, std::move(*entries));
    dialog->show_names(names, initial_name(names, definition_of(work.state.settings, kind)));
}

void locate_definition_file(workspace& work, definition_kind kind) {
    choose_file(work, description_of(kind).files,
                [&work, kind](const std::string& path) { set_definition_file(work.state, kind, path); });
}

} // namespace varquin
