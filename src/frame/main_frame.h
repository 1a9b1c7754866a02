// The program: it puts the window, the menus and the explorer together, and is the library's host.
#pragma once

#include "display/workspace.h"
#include "toolkit/menu_bar.h"

#include <string>
#include <vector>

namespace varquin {

class main_frame final : private host {
public:
    // The arguments are those after the program's name.
    explicit main_frame(std::vector<std::string> arguments);

    workspace& parts() { return work_; }

    // Shows the window, reads the options, and serves the user until the program ends.
    [[noreturn]] void run();

private:
    keysym poll_key() override { return view_.poll(); }
    void show_message(message_kind kind, std::string_view text) override;
    void acknowledge(std::string_view text) override;
    answer ask(std::string_view question, answer default_answer) override;
    void open_dialog(dialog_request dialog) override;
    void show_picture() override { view_.refresh(); }
    void store_palette() override { view_.store_palette(); }
    void set_busy(bool busy) override { view_.set_busy(busy); }
    void ring_bell() override;

    void init_program();

    std::vector<std::string> arguments_;
    application app_{arguments_};
    explorer state_{*this};
    canvas_view view_{app_, state_};
    window_sizer sizer_{app_, view_.widget(), state_};
    workspace work_{app_, state_, view_, sizer_};
    menu_bar menus_;
};

} // namespace varquin
