// What the dialogs for the 3-D settings share. Several can be open at once, so each stores only the settings
// that it has bound.
#pragma once

#include "display/workspace.h"
#include "toolkit/dialog.h"

namespace varquin {

struct three_d_values : three_d_settings, three_d_output {};

class three_d_dialog : public settings_dialog<three_d_values> {
public:
    three_d_dialog(workspace& owner, const dialog_heading& heading)
        : settings_dialog(owner.app, heading), work(owner) {}

protected:
    // The working value of a setting, which Done will store.
    template <class Part, class Value>
    Value& bind(Value Part::*member) {
        stores_.push_back([this, member] { std::get<Part&>(stored_parts()).*member = working.*member; });
        return working.*member;
    }

    field setting_scale(const std::string& name, const std::string& title, int minimum, int maximum,
                        int three_d_settings::*member) {
        return scale(name, title, minimum, maximum, bind(member));
    }

    // Left and right in turn.
    static field in_two_columns(const std::string& name, const std::vector<field>& scales);

    three_d_values current() const override;
    bool store() override;

    workspace& work;

private:
    std::tuple<three_d_settings&, three_d_output&> stored_parts() const;

    std::vector<action> stores_;
};

// A step on the way to a transform. Cancel abandons that, together with the settings of its file.
class transform_step_dialog : public three_d_dialog {
public:
    using three_d_dialog::three_d_dialog;

protected:
    void cancel() override;
};

} // namespace varquin
