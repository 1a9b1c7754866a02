#include "toolkit/menu_bar.h"

#include "toolkit/widgets.h"

#include <Xm/CascadeB.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>

#include <utility>

namespace varquin {

menu_bar::menu_bar(Widget main_window, std::vector<menu_entry> menus) {
    Widget bar = create(XmCreateMenuBar, main_window, "menu_bar");
    for (menu_entry& menu : menus)
        add(bar, std::move(menu));
    update();
}

void menu_bar::add(Widget parent, menu_entry entry) {
    resources values{{XmNlabelString, entry.label}};
    if (entry.accelerator) {
        values.emplace_back(XmNacceleratorText, entry.accelerator_text);
        values.emplace_back(XmNaccelerator, static_cast<const void*>(entry.accelerator));
    }

    widget_creator creator = entry.checked ? XmCreateToggleButton : XmCreatePushButton;
    if (!entry.entries.empty()) {
        Widget pane = create_unmanaged(XmCreatePulldownMenu, parent, entry.pane_name);
        style_tear_off(pane);
        for (menu_entry& child : std::exchange(entry.entries, {}))
            add(pane, std::move(child));
        values.emplace_back(XmNsubMenuId, pane);
        creator = XmCreateCascadeButton;
    } else if (entry.label.empty()) {
        creator = XmCreateSeparator;
    }

    Widget widget = create(creator, parent, entry.name, values);
    if (entry.activate)
        on(widget, entry.checked ? XmNvalueChangedCallback : XmNactivateCallback, entry.activate);
    built_.push_back({std::move(entry), widget});
}

void menu_bar::update() {
    for (auto& [entry, widget] : built_) {
        if (entry.visible)
            set_managed(widget, entry.visible());
        if (entry.enabled)
            XtSetSensitive(widget, entry.enabled() ? True : False);
        if (entry.checked && entry.checked() != static_cast<bool>(XmToggleButtonGetState(widget)))
            XmToggleButtonSetState(widget, entry.checked() ? True : False, False);
        if (entry.current_label && entry.current_label() != entry.label) {
            entry.label = entry.current_label();
            set_values(widget, {{XmNlabelString, entry.label}});
        }
    }
}

void style_tear_off(Widget pane) {
    if (Widget control = XmGetTearOffControl(pane))
        set_values(control, {{XmNseparatorType, XmSINGLE_DASHED_LINE}});
}

} // namespace varquin
