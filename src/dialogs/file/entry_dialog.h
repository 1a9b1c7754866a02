// A list of the entries of a file. It is built for one reply, and goes away with it.
#pragma once

#include "toolkit/selection_box.h"

#include <memory>

namespace varquin {

struct entry_dialog_heading {
    selection_heading heading;
    std::string list_label;
};

class entry_dialog : public selection_box {
public:
    // The dialog owns itself. `listed` or `unlisted` gets the name, once the dialog has closed.
    static std::shared_ptr<entry_dialog> make(application& app, const entry_dialog_heading& heading,
                                              handler listed, handler unlisted);

    void show_names(const std::vector<std::string>& names, const std::string& selected);
    void dismiss();

    Widget name_field() const { return XtNameToWidget(widget(), "Text"); }

private:
    entry_dialog(application& app, const entry_dialog_heading& heading);

    application& owner_;
    std::shared_ptr<entry_dialog> self_;
};

} // namespace varquin
