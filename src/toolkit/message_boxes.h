// The five boxes through which every message reaches the user. A line too long for the screen is broken, a
// path after a '/'.
#pragma once

#include "image/host.h"
#include "toolkit/application.h"

#include <string_view>

namespace varquin {

// These return at once. A new text replaces the one that the box of its kind is showing.
void show_inform_dialog(application& app, std::string_view text);
void show_warning(application& app, std::string_view text);
void show_caution_dialog(application& app, std::string_view text);

// Likewise, for a name that is not in a selection box's list. It offers no help.
void show_selection_error(application& app, const char* box_name, std::string_view text);

// Waits for OK, and ends the program with the status.
[[noreturn]] void show_fatal_dialog(application& app, std::string_view text, int exit_status);

enum class modal_buttons { ok, ok_and_help, ok_and_cancel };

// Blocks the other windows until it is answered. Closing it counts as Cancel, where there is one.
answer show_modal_dialog(application& app, std::string_view text, modal_buttons buttons = modal_buttons::ok,
                         answer default_answer = answer::ok);

// Makes a Motif dialog appear centred over the main window, or on the screen when that window is larger.
void center_when_mapped(application& app, Widget dialog);

// Shows a Motif dialog, in front of the others if it is up already.
void pop_up(Widget dialog);

} // namespace varquin
