#include "toolkit/fields.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include <algorithm>
#include <optional>

namespace varquin {
namespace {

// Calls `show` with the value whenever that differs from the one shown last, which is returned so that the
// field can keep it up to date when the user makes the change.
template <class Value, class Show>
std::shared_ptr<std::optional<Value>> track(field_set& fields, std::function<Value()> get, Show show) {
    auto shown = std::make_shared<std::optional<Value>>();
    fields.add_shower([=](bool always) {
        if (Value value = get(); always || value != *shown)
            show(shown->emplace(std::move(value)));
    });
    return shown;
}

} // namespace

void field_set::show_values() {
    for (const auto& show : showers_)
        show(true);
}

void field_set::update() {
    for (const auto& show : showers_)
        show(false);
}

bool field_set::read_texts() {
    return std::ranges::all_of(readers_, [](const auto& read) { return read(); });
}

void field_set::changed_by_user() {
    if (on_change)
        on_change();
    update();
}

text_binding bind_text(std::string& value) {
    return {[&value] { return value; },
            [&value](const std::string& text) {
                value = text;
                return true;
            }};
}

field scale(const std::string& name, const std::string& title, int minimum, int maximum,
            const int_binding& value, const resources& extra) {
    return [=](Widget parent, field_set& fields) {
        // Motif wants a scale to have at least two values.
        Widget widget = create(XmCreateScale, parent, name,
                               joined({{XmNtitleString, title},
                                       {XmNorientation, XmHORIZONTAL},
                                       {XmNshowValue, True},
                                       {XmNscaleMultiple, 1},
                                       {XmNminimum, minimum},
                                       {XmNmaximum, std::max(maximum, minimum + 1)},
                                       {XmNsensitive, maximum > minimum}},
                                      extra));
        const auto shown = track(fields, value.get, [=](int number) {
            XmScaleSetValue(widget, std::max(std::min(number, maximum), minimum));
        });
        const auto moved = [=, &fields](const XmScaleCallbackStruct& call) {
            value.set(call.value);
            *shown = value.get();
            fields.changed_by_user();
        };
        on<XmScaleCallbackStruct>(widget, XmNdragCallback, moved);
        on<XmScaleCallbackStruct>(widget, XmNvalueChangedCallback, moved);
        return widget;
    };
}

field radio_box(const std::string& name, const std::vector<choice>& choices, const int_binding& value,
                const resources& extra) {
    return [=](Widget parent, field_set& fields) {
        Widget box = create(XmCreateRadioBox, parent, name, joined({{XmNisHomogeneous, False}}, extra));
        for (const choice& option : choices) {
            Widget toggle = create(XmCreateToggleButton, box, option.name, {{XmNlabelString, option.label}});
            fields.add_shower([=](bool) {
                XmToggleButtonSetState(toggle, value.get() == option.value ? True : False, False);
            });
            // The toggle that is being cleared calls too.
            on<XmToggleButtonCallbackStruct>(toggle, XmNvalueChangedCallback, [=, &fields](const auto& call) {
                if (call.set) {
                    value.set(option.value);
                    fields.changed_by_user();
                }
            });
        }
        return box;
    };
}

field text_field(const std::string& name, const text_binding& text, const resources& extra) {
    return [=](Widget parent, field_set& fields) {
        Widget widget = create(XmCreateTextField, parent, name, joined({{XmNcolumns, 26}}, extra));
        const auto shown = track(fields, text.show, [=](const std::string& value) {
            set_typed_text(widget, value);
            // At the start, the cursor would hide a number's sign.
            XmTextFieldSetInsertionPosition(widget, XmTextFieldGetLastPosition(widget));
        });
        // Once a text was changed, typing the first one again is a change too.
        const auto touched = std::make_shared<bool>(false);
        fields.add_shower([=](bool always) { *touched &= !always; });
        fields.add_reader([=] {
            const std::string typed = typed_text(widget);
            *touched |= typed != *shown;
            return !*touched || text.read(typed);
        });
        return widget;
    };
}

field label(const std::string& name, const std::string& text, const resources& extra) {
    return [=](Widget parent, field_set&) {
        return create(XmCreateLabel, parent, name, joined({{XmNlabelString, text}}, extra));
    };
}

field label(const std::string& name, const std::function<std::string()>& text, const resources& extra) {
    return [=](Widget parent, field_set& fields) {
        Widget widget = label(name, text(), extra)(parent, fields);
        track(fields, text, [=](const std::string& value) { set_values(widget, {{XmNlabelString, value}}); });
        return widget;
    };
}

field push_button(const std::string& name, const std::string& text, const action& activate) {
    return [=](Widget parent, field_set&) {
        Widget button = create(XmCreatePushButton, parent, name, {{XmNlabelString, text}});
        on(button, XmNactivateCallback, activate);
        return button;
    };
}

field enabled_when(const std::function<bool()>& condition, const field& inner) {
    return [=](Widget parent, field_set& fields) {
        Widget widget = inner(parent, fields);
        fields.add_shower([=](bool) { XtSetSensitive(widget, condition() ? True : False); });
        return widget;
    };
}

field framed(const std::string& frame_name, const std::string& label_name, const std::string& title,
             const field& inner, const resources& title_extra) {
    return [=](Widget parent, field_set& fields) {
        Widget frame = create(XmCreateFrame, parent, frame_name, {{XmNmarginWidth, 3}, {XmNmarginHeight, 2}});
        if (!label_name.empty())
            label(label_name, title, joined({{XmNframeChildType, XmFRAME_TITLE_CHILD}}, title_extra))(frame,
                                                                                                      fields);
        inner(frame, fields);
        return frame;
    };
}

resources centered_title() {
    return {{XmNchildHorizontalAlignment, XmALIGNMENT_CENTER}};
}

field titled_text_field(const std::string& prefix, const std::string& title, const text_binding& text,
                        const resources& title_extra) {
    return framed(prefix + "_frame", prefix + "_label", title, text_field(prefix + "_textfield", text),
                  title_extra);
}

field rows(const std::string& name, const std::vector<field>& children) {
    return [=](Widget parent, field_set& fields) {
        Widget form = create(XmCreateForm, parent, name);
        Widget above = nullptr;
        for (const field& child : children) {
            Widget row = child(form, fields);
            set_values(row, {{XmNtopAttachment, above ? XmATTACH_WIDGET : XmATTACH_FORM},
                             {XmNtopWidget, above},
                             {XmNleftAttachment, XmATTACH_FORM},
                             {XmNrightAttachment, XmATTACH_FORM}});
            above = row;
        }
        return form;
    };
}

field columns(const std::string& name, const std::vector<field>& children) {
    return [=](Widget parent, field_set& fields) {
        const int count = static_cast<int>(children.size());
        Widget form = create(XmCreateForm, parent, name, {{XmNfractionBase, count}});
        for (int i = 0; i < count; ++i) {
            Widget column = children[i](form, fields);
            attach_to_column(column, i, count);
            set_values(column, {{XmNtopAttachment, XmATTACH_FORM}, {XmNbottomAttachment, XmATTACH_FORM}});
        }
        return form;
    };
}

void attach_to_column(Widget widget, int index, int count) {
    const int base = get_value<int>(XtParent(widget), XmNfractionBase);
    set_values(widget, {{XmNleftAttachment, XmATTACH_POSITION},
                        {XmNleftPosition, base * index / count},
                        {XmNrightAttachment, XmATTACH_POSITION},
                        {XmNrightPosition, base * (index + 1) / count}});
}

} // namespace varquin
