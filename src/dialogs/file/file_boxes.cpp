#include "dialogs/file/file_boxes.h"

#include "base/file_names.h"
#include "toolkit/message_boxes.h"
#include "toolkit/selection_box.h"

#include <Xm/FileSB.h>
#include <Xm/Text.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <map>

namespace varquin {
namespace {

using built_file_boxes = std::map<std::string, selection_box>;

bool holds_a_match(const std::string& directory, const char* pattern) {
    std::error_code error;
    for (std::filesystem::directory_iterator file(directory, error), end; file != end;
         file.increment(error)) {
        if (fnmatch(pattern, file->path().filename().c_str(), 0) == 0)
            return true;
    }
    return false;
}

// A user who has no maps or definitions of their own yet is shown the shipped ones. A box that saves starts
// in the data directory, or in the home directory when the data directory is among the shipped files.
std::string first_directory(const file_box& box, const std::string& fractdir) {
    if (box.use == file_use::write) {
        const char* home = std::getenv("HOME");
        return home && is_shipped_file(fractdir) ? home : fractdir;
    }
    const std::string shipped = shipped_data_directory();
    const bool only_shipped = !holds_a_match(fractdir, box.pattern) && holds_a_match(shipped, box.pattern);
    return only_shipped ? shipped : fractdir;
}

// A file that the name already leads to is offered by its full path, since the box looks in a directory of
// its own. A box that saves offers no shipped file, nor its name: the user's file of that name would hide it.
std::string first_name(const program_settings& program, const file_box& box) {
    const std::string& name = program.*box.first_name;
    const std::string path = resolve_file_path(name, program.fractdir);
    if (!file_exists(path))
        return name;
    if (box.use == file_use::write && is_shipped_file(path))
        return {};
    return std::filesystem::absolute(path).lexically_normal().string();
}

} // namespace

void choose_file(workspace& work, const file_box& box, std::function<void(const std::string&)> chosen) {
    const auto [entry, is_new] = work.app.kept<built_file_boxes>().try_emplace(
        box.name, work.app, XmCreateFileSelectionDialog,
        selection_heading{box.name, box.title, box.help_topic},
        resources{{XmNdirectory, first_directory(box, work.state.settings.program.fractdir)},
                  {XmNpattern, box.pattern},
                  // With full paths, the list of files would be only as wide as its names.
                  {XmNpathMode, XmPATH_MODE_RELATIVE},
                  {XmNtextColumns, 84},
                  {XmNlistVisibleItemCount, 12},
                  {XmNresizePolicy, XmRESIZE_NONE}});
    selection_box& dialog = entry->second;
    Widget name_field = XtNameToWidget(dialog.widget(), "Text");
    if (is_new && box.first_name)
        set_typed_text(name_field, first_name(work.state.settings.program, box));
    // Files may have come and gone since it was last open.
    if (!is_new) {
        const std::string selection = typed_text(name_field);
        XmFileSelectionDoSearch(dialog.widget(), nullptr);
        set_typed_text(name_field, selection);
    }

    dialog.on_ok = [&work, &dialog, use = box.use, chosen = std::move(chosen)](const std::string& name) {
        if (name.empty())
            return work.state.user.ring_bell();
        if (use == file_use::read && !is_regular_file(name))
            return work.state.user.acknowledge(fmt::format("Can't open \"{}\".\n", name));
        dialog.close();
        chosen(name);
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
