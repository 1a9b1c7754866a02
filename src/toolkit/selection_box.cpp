#include "toolkit/selection_box.h"

#include "toolkit/message_boxes.h"

#include <Xm/FileSB.h>
#include <Xm/List.h>
#include <Xm/SelectioB.h>

#include <algorithm>

namespace varquin {

selection_box::selection_box(application& app, widget_creator creator, const selection_heading& heading,
                             const resources& values)
    : app_(app), box_(create_unmanaged(creator, app.main_window(), heading.name,
                                       // Motif heeds this one only at creation.
                                       joined({{XmNautoUnmanage, False}}, values))),
      help_topic_(heading.help_topic) {
    set_values(box_, {{XmNdialogTitle, heading.title}});
    // In a file box that button is the filter's.
    if (!XmIsFileSelectionBox(box_))
        XtUnmanageChild(XtNameToWidget(box_, "Apply"));
    center_when_mapped(app, box_);

    // A handler is called through a copy, since it may well replace itself.
    const auto report_to = [](const handler& receiver) {
        return [&receiver](const XmSelectionBoxCallbackStruct& call) {
            if (const handler copy = receiver)
                copy(to_text(call.value));
        };
    };
    on<XmSelectionBoxCallbackStruct>(box_, XmNokCallback, report_to(on_ok));
    on<XmSelectionBoxCallbackStruct>(box_, XmNnoMatchCallback, report_to(on_no_match));
    on_help = [this] { app_.read_help(help_topic_); };
    on(box_, XmNhelpCallback, [this] { on_help(); });

    const action cancel = [this] {
        close();
        if (const action copy = on_cancel)
            copy();
    };
    on(box_, XmNcancelCallback, cancel);
    on_window_close(XtParent(box_), cancel);
}

selection_box::~selection_box() {
    XtDestroyWidget(XtParent(box_));
}

void selection_box::set_items(const std::vector<std::string>& items, const std::string& selected) {
    compound_table table(items);
    set_values(box_,
               {{XmNlistItems, table.data()}, {XmNlistItemCount, table.size()}, {XmNtextString, selected}});

    if (const auto found = std::ranges::find(items, selected); found != items.end()) {
        Widget list = XtNameToWidget(box_, "*ItemsList");
        const int position = static_cast<int>(found - items.begin()) + 1;
        const int visible = get_value<int>(list, XmNvisibleItemCount);
        XmListSelectPos(list, position, False);
        XmListSetKbdItemPos(list, position);
        XmListSetPos(
            list,
            std::max(std::min(position - visible / 2, static_cast<int>(items.size()) - visible + 1), 1));
    }
}

void selection_box::show() {
    app_.help_topic = help_topic_;
    pop_up(box_);
}

} // namespace varquin
