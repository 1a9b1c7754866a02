/*
 * Wires the parts of the program together, carries out its start-up and answers the library's
 * requests with dialogs. The constructor connects idle time, keys, help and menus to one shared
 * workspace. After that, run() shows the window, applies the command line to the explorer's state,
 * starts the view, loads an image if one was asked for, and hands control to the event loop.
 */
#include "frame/main_frame.h"
#include "frame/color_keys.h"

#include "dialogs/file/definition_dialogs.h"
#include "dialogs/file/image_file_dialogs.h"
#include "dialogs/help/credits_dialogs.h"
#include "dialogs/help/help_viewer.h"
#include "dialogs/misc/resize_window_dialog.h"
#include "frame/icon.h"
#include "frame/julia_keys.h"
#include "frame/menus.h"
#include "params/command_line.h"
#include "toolkit/message_boxes.h"

namespace varquin {

// Members are built in the order of their declaration, so work_ and all that it refers to exist
// before menu_table(work_) binds its entries to them.
main_frame::main_frame(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)), menus_(app_.main_window(), menu_table(work_)) {
    app_.on_idle([this] { menus_.update(); });
    view_.on_key([this](const key_event& event) { handle_color_key(work_, event); });
    app_.help_viewer = [this](int topic) { read_help(work_, topic); };
    add_julia_keys(work_);
    // Without a base size, a window manager counts "-geometry" from the minimum size.
    set_values(app_.toplevel(), {{XmNminWidth, min_image_size.width},
                                 {XmNminHeight, min_image_size.height},
                                 {XmNbaseWidth, 0},
                                 {XmNbaseHeight, 0}});
    set_default_icon(app_.toplevel());
}

void main_frame::run() {
    app_.show_window();
    init_program();
    // Comes before app_.run(), from which control does not return.
    schedule_start_up_dialogs(work_);
    app_.run();
}

void main_frame::init_program() {
    // The options see the size that the window really got, and the colours depend on the options.
    view_.set_busy(true);
    option_target target = options_of(state_);
    target.image_exists = false;
    target.first_init = true;
    const start_up_requests requests = process_command_line(target, arguments_);
    // The view starts only here, since the command line decides whether it gets a private
    // colormap.
    view_.start(requests.private_colormap);
    view_.set_busy(false);

    // The copy keeps the file name steady while the load works on the same state. In 3D mode a
    // requested image is not loaded here.
    if (const image_source source = state_.settings.source; requests.load_image && !source.image_3d_mode)
        load_image_file(work_, source.image_file_name);
}

void main_frame::show_message(message_kind kind, std::string_view text) {
    switch (kind) {
    case message_kind::notice: return show_inform_dialog(app_, text);
    case message_kind::warning: return show_warning(app_, text);
    case message_kind::caution: return show_caution_dialog(app_, text);
    }
}

void main_frame::acknowledge(std::string_view text) {
    show_modal_dialog(app_, text);
}

answer main_frame::ask(std::string_view question, answer default_answer) {
    return show_modal_dialog(app_, question, modal_buttons::ok_and_cancel, default_answer);
}

void main_frame::open_dialog(dialog_request dialog) {
    switch (dialog) {
    case dialog_request::resize_window: return show_resize_main_window_dialog(work_);
    case dialog_request::formula_file: return locate_definition_file(work_, definition_kind::formula);
    case dialog_request::ifs_file: return locate_definition_file(work_, definition_kind::ifs);
    case dialog_request::lsystem_file: return locate_definition_file(work_, definition_kind::lsystem);
    }
}

void main_frame::ring_bell() {
    XBell(app_.display(), 100);
}

} // namespace varquin
