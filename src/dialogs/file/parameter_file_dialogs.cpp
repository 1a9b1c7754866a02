/*
 * Loads a parameter entry from a file, or begins a new one in it. Either way a file box supplies
 * the path, the file's entries are listed, and a reply handler acts on the name picked or typed.
 * Loading looks the name up and may go on to the transform dialog; saving refuses names already
 * present and then opens the save dialog.
 */
#include "dialogs/file/parameter_file_dialogs.h"

#include "base/file_names.h"
#include "dialogs/file/entry_dialog.h"
#include "dialogs/file/file_boxes.h"
#include "dialogs/file/save_parameters_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "explorer/definitions.h"
#include "explorer/parameter_entries.h"
#include "toolkit/message_boxes.h"

#include <fmt/core.h>

namespace varquin {
namespace {

void show_entries(workspace& work, const entry_list& entries, const std::string& selected,
                  selection_box::handler listed, selection_box::handler unlisted) {
    const entry_dialog_heading heading{{"command_selection_dialog", "Select Command Set", 17},
                                       "Par File Entries"};
    // The returned pointer may be dropped, as the dialog holds itself until its reply.
    entry_dialog::make(work.app, heading, std::move(listed), std::move(unlisted))
        ->show_names(entries.sorted_names(), selected);
}

void refuse_name(workspace& work, std::string_view text) {
    show_selection_error(work.app, "selection_error_dialog", text);
}

void report_unknown_name(workspace& work, const std::string& name) {
    refuse_name(work, fmt::format("Command set {} does not exist.", name.empty() ? "<null>" : name));
}

void load_entry(workspace& work, std::string_view entry) {
    if (load_parameter_entry(work.state, entry) == loaded_entry::needs_image_file)
        load_transform_dialog(work);
}

void select_entry_to_load(workspace& work, const std::string& path) {
    forget_given_definitions(work.state.settings);
    const std::optional<entry_list> entries = list_entries_to_load(path, work.state.user);
    if (!entries)
        return;
    // Recorded only once there are entries to show; a failure above leaves the former file name.
    work.state.settings.program.param_file_name = path;
    // The handler outlives this function, so it takes a copy of the entries.
    const auto reply = [&work, entries = *entries](const std::string& name) {
        if (const std::optional<std::string_view> entry = entries.last_named(name))
            load_entry(work, *entry);
        else
            report_unknown_name(work, name);
    };
    // One handler serves listed and unlisted names, since it does its own lookup. `front` needs at
    // least one entry.
    show_entries(work, *entries, entries->sorted_names().front(), reply, reply);
}

// Only a verbose program asks.
bool confirm(explorer& state, const std::string& question) {
    return !state.settings.program.verbose || state.user.ask(question, answer::ok) == answer::ok;
}

void start_new_entry(workspace& work, const std::string& path, const entry_list& entries,
                     const std::string& name) {
    // A long name is compared by its permitted length: were the limit 3, `abcd` would clash with
    // an entry `abc`. An empty name is caught before the usability test to get its own message,
    // and the question comes last, for a usable name only.
    if (entries.last_named(name.substr(0, max_entry_name_length)))
        show_inform_dialog(work.app, fmt::format("Cannot replace existing \"{}\".", name));
    else if (name.empty())
        report_unknown_name(work, name);
    else if (!is_usable_entry_name(name))
        refuse_name(work, fmt::format("Cannot use \"{}\" as an entry name.", name));
    else if (confirm(work.state, fmt::format("Create command set \"{}\"?", name)))
        save_parameters_dialog(work, path, name);
}

void select_entry_to_save(workspace& work, const std::string& path) {
    explorer& state = work.state;
    // Stored before the checks, so the path is remembered even if the user then declines.
    state.settings.program.param_file_name = path;
    if (file_exists(path) && !is_regular_file(path))
        return state.user.acknowledge(fmt::format("\"{}\"is not a regular file.", path));
    forget_given_definitions(state.settings);
    if (!confirm(state, fmt::format("{} \"{}\"?", file_exists(path) ? "Append" : "Create", path)))
        return;
    const std::optional<entry_list> entries = list_entries_to_extend(path, state.user);
    if (!entries)
        return;
    const auto reply = [&work, path, entries = *entries](const std::string& name) {
        start_new_entry(work, path, entries, name);
    };
    // Here an unlisted name is the normal case, and `start_new_entry` turns down listed ones.
    show_entries(work, *entries, "", reply, reply);
}

} // namespace

void load_parameter_file_dialog(workspace& work) {
    choose_file(work, saved_cmd_fsb, [&work](const std::string& path) { select_entry_to_load(work, path); });
}

void save_parameter_file_dialog(workspace& work) {
    choose_file(work, save_par_fsb, [&work](const std::string& path) { select_entry_to_save(work, path); });
}

} // namespace varquin
