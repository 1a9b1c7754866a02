// A menu bar built from a table. What an entry shows is derived from the program's state, never set by hand.
#pragma once

#include "toolkit/callbacks.h"

#include <functional>
#include <string>
#include <vector>

namespace varquin {

using condition = std::function<bool()>;

// An entry with `entries` is a cascade, one with `checked` a toggle, one without a label a separator, and any
// other a push button.
struct menu_entry {
    std::string name;
    std::string label = {};
    const char* accelerator_text = nullptr;
    const char* accelerator = nullptr;
    action activate = {};

    condition enabled = {};
    condition visible = {};
    condition checked = {};
    std::function<std::string()> current_label = {};

    std::string pane_name = {};
    std::vector<menu_entry> entries = {};
};

class menu_bar {
public:
    menu_bar(Widget main_window, std::vector<menu_entry> menus);

    // Brings the widgets in line with the entries' conditions and labels.
    void update();

private:
    struct built_entry {
        menu_entry entry;
        Widget widget;
    };

    void add(Widget parent, menu_entry entry);

    std::vector<built_entry> built_;
};

// Draws the line at which a pulldown is torn off in the style of this program.
void style_tear_off(Widget pane);

} // namespace varquin
