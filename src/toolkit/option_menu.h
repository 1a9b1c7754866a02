// An option menu whose items are commands.
#pragma once

#include "toolkit/fields.h"

namespace varquin {

struct option_item {
    std::function<std::string()> label;
    action activate;
};

// Its buttons are named button_0, button_1 and so on, and it shows the one that was chosen last.
field option_menu(
    const std::string& name, std::string title, const std::vector<option_item>& items,
    const std::function<bool()>& enabled = [] { return true; });

} // namespace varquin
