#include "dialogs/file/file_boxes.h"

#include "base/file_names.h"
#include "toolkit/message_boxes.h"
#include "toolkit/selection_box.h"

#include <Xm/FileSB.h>
#include <Xm/Text.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace varquin {
namespace {

using built_file_boxes = std::map<std::string, selection_box>;

// A box that loads fills its list as Motif does, from the files of its directory, and in the user's own
// directory adds the shipped files that none of theirs hides: the two kinds meet there, as they do when a
// name is looked up.
struct own_and_shipped_search {
    own_and_shipped_search(XmSearchProc motif, std::string own)
        : motif_search(motif), own_directory(std::move(own)) {}

    XmSearchProc motif_search;
    std::string own_directory;
};

void search_own_and_shipped(Widget box, XtPointer call) {
    const auto& search = *get_value<own_and_shipped_search*>(box, XmNuserData);
    search.motif_search(box, call);
    const auto& wanted = *static_cast<XmFileSelectionBoxCallbackStruct*>(call);
    std::vector<std::string> names =
        shipped_files_listed_in(to_text(wanted.dir), to_text(wanted.pattern), search.own_directory);
    if (names.empty())
        return;
    const auto listed = get_value<XmStringTable>(box, XmNfileListItems);
    const int count = get_value<int>(box, XmNfileListItemCount);
    for (int i = 0; i < count; ++i)
        names.push_back(to_text(listed[i]));
    std::ranges::sort(names);

    compound_table table(names);
    set_values(
        box,
        {{XmNfileListItems, table.data()}, {XmNfileListItemCount, table.size()}, {XmNlistUpdated, True}});
}

void list_own_and_shipped_files(application& app, Widget box, const std::string& own_directory) {
    own_and_shipped_search& search =
        app.kept<own_and_shipped_search>(get_value<XmSearchProc>(box, XmNfileSearchProc), own_directory);
    set_values(box, {{XmNuserData, static_cast<void*>(&search)},
                     {XmNfileSearchProc, reinterpret_cast<void*>(&search_own_and_shipped)}});
    XmFileSelectionDoSearch(box, nullptr);
}

// A file that the name already leads to is offered as the list of the user's own directory names it, and
// otherwise by its full path. A box that saves offers no shipped file, nor its name: the user's file of that
// name would hide it.
std::string first_name(const program_settings& program, const file_box& box,
                       const std::string& own_directory) {
    const std::string& name = program.*box.first_name;
    const std::string path = resolve_file_path(name, program.fractdir);
    if (!file_exists(path))
        return name;
    if (box.use == file_use::write && is_shipped_file(path))
        return {};
    std::string listed(path_file_name(path));
    if (same_file(chosen_file_path(own_directory + '/' + listed, own_directory), path))
        return listed;
    return std::filesystem::absolute(path).lexically_normal().string();
}

} // namespace

void choose_file(workspace& work, const file_box& box, std::function<void(const std::string&)> chosen) {
    const std::string own_directory = own_files_directory(work.state.settings.program.fractdir);
    const auto [entry, is_new] = work.app.kept<built_file_boxes>().try_emplace(
        box.name, work.app, XmCreateFileSelectionDialog,
        selection_heading{box.name, box.title, box.help_topic},
        resources{{XmNdirectory, own_directory},
                  {XmNpattern, box.pattern},
                  // With full paths, the list of files would be only as wide as its names.
                  {XmNpathMode, XmPATH_MODE_RELATIVE},
                  {XmNtextColumns, 84},
                  {XmNlistVisibleItemCount, 12},
                  {XmNresizePolicy, XmRESIZE_NONE}});
    selection_box& dialog = entry->second;
    Widget name_field = XtNameToWidget(dialog.widget(), "Text");
    if (is_new && box.use == file_use::read)
        list_own_and_shipped_files(work.app, dialog.widget(), own_directory);
    if (is_new && box.first_name)
        set_typed_text(name_field, first_name(work.state.settings.program, box, own_directory));
    // Files may have come and gone since it was last open.
    if (!is_new) {
        const std::string selection = typed_text(name_field);
        XmFileSelectionDoSearch(dialog.widget(), nullptr);
        set_typed_text(name_field, selection);
    }

    dialog.on_ok = [&work, &dialog, use = box.use, own_directory,
                    chosen = std::move(chosen)](const std::string& name) {
        if (name.empty())
            return work.state.user.ring_bell();
        const std::string path = use == file_use::read ? chosen_file_path(name, own_directory) : name;
        if (use == file_use::read && !is_regular_file(path))
            return work.state.user.acknowledge(fmt::format("Can't open \"{}\".\n", name));
        dialog.close();
        chosen(path);
    };
    dialog.show();
    // The name is what the user wants to type; a name already there is replaced by typing, or kept.
    XmProcessTraversal(name_field, XmTRAVERSE_CURRENT);
    XmTextSetSelection(name_field, 0, XmTextGetLastPosition(name_field),
                       XtLastTimestampProcessed(XtDisplay(name_field)));
}

bool confirm_overwrite(workspace& work, const std::string& path, bool offer_help) {
    if (!file_exists(path))
        return true;
    if (!is_regular_file(path)) {
        show_modal_dialog(work.app, fmt::format("Cannot overwrite \"{}\".", path),
                          offer_help ? modal_buttons::ok_and_help : modal_buttons::ok);
        return false;
    }
    const program_settings& program = work.state.settings.program;
    return (program.overwrite && !program.verbose) ||
           work.state.user.ask(fmt::format("Overwrite \"{}\"?", path), answer::cancel) == answer::ok;
}

} // namespace varquin
