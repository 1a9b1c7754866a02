#include "toolkit/option_menu.h"

#include "toolkit/menu_bar.h"

#include <Xm/RowColumn.h>
#include <fmt/core.h>

#include <utility>

namespace varquin {

field option_menu(const std::string& name, std::string title, const std::vector<option_item>& items,
                  const std::function<bool()>& enabled) {
    return enabled_when(enabled, [=](Widget parent, field_set& fields) {
        Widget pane = create_unmanaged(XmCreatePulldownMenu, parent, name);
        style_tear_off(pane);
        for (int i = 0; i < std::ssize(items); ++i) {
            // A pane that is torn off is not greyed out with its menu.
            Widget button = enabled_when(enabled, push_button(fmt::format("button_{}", i), items[i].label(),
                                                              items[i].activate))(pane, fields);
            fields.add_shower([button, label = items[i].label, shown = items[i].label()](bool) mutable {
                if (std::exchange(shown, label()) != label())
                    set_values(button, {{XmNlabelString, shown}});
            });
        }
        return create(XmCreateOptionMenu, parent, name,
                      {{XmNsubMenuId, pane},
                       {XmNmenuHistory, XtNameToWidget(pane, "button_0")},
                       {XmNlabelString, title}});
    });
}

} // namespace varquin
