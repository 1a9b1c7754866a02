// Motif's two dialogs for choosing: from a list of names, and from the files of a directory.
#pragma once

#include "toolkit/application.h"

#include <string>
#include <vector>

namespace varquin {

struct selection_heading {
    std::string name;
    std::string title;
    int help_topic;
};

// It stays open after OK, unless `on_ok` closes it.
class selection_box {
public:
    using handler = std::function<void(const std::string& text)>;

    // `creator` is XmCreateSelectionDialog or XmCreateFileSelectionDialog.
    selection_box(application& app, widget_creator creator, const selection_heading& heading,
                  const resources& values = {});
    virtual ~selection_box();
    selection_box(const selection_box&) = delete;
    selection_box& operator=(const selection_box&) = delete;

    handler on_ok;
    handler on_no_match; // in place of `on_ok`, when XmNmustMatch is set and the text is not in the list
    action on_cancel;    // after Cancel, or the window manager, has closed it
    action on_help;      // shows the heading's topic, unless it is replaced

    // Fills the list, and selects and shows one name.
    void set_items(const std::vector<std::string>& items, const std::string& selected);

    void show();
    void close() { XtUnmanageChild(box_); }

    Widget widget() const { return box_; }

private:
    application& app_;
    Widget box_;
    int help_topic_;
};

} // namespace varquin
