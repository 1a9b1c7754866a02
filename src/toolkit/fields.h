// Descriptions of what a dialog holds. A field is bound to a value, and changes it only when the user works
// the field, so a value that the widget cannot show exactly is kept as it is.
#pragma once

#include "base/convert.h"
#include "toolkit/application.h"

#include <functional>
#include <string>
#include <vector>

namespace varquin {

// The fields of one dialog, once they are built.
class field_set {
public:
    explicit field_set(application& owner) : app(owner) {}

    application& app;

    // Called after the user has moved a scale or chosen a toggle.
    action on_change;

    // Shows every value, dropping what was typed.
    void show_values();

    // Shows the values that have changed since they were last shown, and what is enabled.
    void update();

    // Takes over the typed texts in order, up to the first that is refused. False when one was.
    bool read_texts();

    // For the builders of fields. `show` is told whether to show even a value that has not changed.
    void add_shower(std::function<void(bool always)> show) { showers_.push_back(std::move(show)); }
    void add_reader(std::function<bool()> read) { readers_.push_back(std::move(read)); }
    void changed_by_user();

private:
    std::vector<std::function<void(bool)>> showers_;
    std::vector<std::function<bool()>> readers_;
};

// Builds a field's widgets, and returns the outermost of them, managed.
using field = std::function<Widget(Widget parent, field_set& fields)>;

// A whole number, a flag or a code that a scale or a radio box stands for.
struct int_binding {
    template <class Value>
    requires(std::is_integral_v<Value> || std::is_enum_v<Value>) int_binding(Value& value)
        : get([&value] { return static_cast<int>(value); }),
          set([&value](int number) { value = static_cast<Value>(number); }) {}

    // The fraction is not shown.
    int_binding(double& value)
        : get([&value] { return saturate(value); }), set([&value](int number) { value = number; }) {}

    int_binding(std::function<int()> getter, std::function<void(int)> setter)
        : get(std::move(getter)), set(std::move(setter)) {}

    std::function<int()> get;
    std::function<void(int)> set;
};

// The text of a text field. `read` is given a text that the user has changed, and returns false to refuse it.
struct text_binding {
    std::function<std::string()> show;
    std::function<bool(const std::string&)> read;
};

text_binding bind_text(std::string& value);

// A value outside the range is shown at the nearer end.
field scale(const std::string& name, const std::string& title, int minimum, int maximum,
            const int_binding& value, const resources& extra = {});

struct choice {
    std::string name;
    std::string label;
    int value;
};

// A value that is none of the choices shows no toggle set.
field radio_box(const std::string& name, const std::vector<choice>& choices, const int_binding& value,
                const resources& extra = {});

field text_field(const std::string& name, const text_binding& text, const resources& extra = {});
field label(const std::string& name, const std::string& text, const resources& extra = {});
field label(const std::string& name, const std::function<std::string()>& text, const resources& extra = {});
field push_button(const std::string& name, const std::string& text, const action& activate);

// Greys a field out while the condition is false.
field enabled_when(const std::function<bool()>& condition, const field& inner);

// A frame round a field. Without a label's name it has no title. A title stands at the left unless it is
// given `centered_title()`.
field framed(const std::string& frame_name, const std::string& label_name, const std::string& title,
             const field& inner, const resources& title_extra = {});

resources centered_title();

// A text field in a titled frame. The widgets' names are the prefix and "_frame", "_label" and "_textfield".
field titled_text_field(const std::string& prefix, const std::string& title, const text_binding& text,
                        const resources& title_extra = {});

// One below the other at full width, and side by side at equal widths.
field rows(const std::string& name, const std::vector<field>& children);
field columns(const std::string& name, const std::vector<field>& children);

// Gives a widget in a form the share `index` of `count` of the form's width.
void attach_to_column(Widget widget, int index, int count);

} // namespace varquin
