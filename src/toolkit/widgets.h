// Creating widgets, and setting and reading their resources, with C++ types.
#pragma once

#include <Xm/Xm.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace varquin {

using compound_string = std::shared_ptr<std::remove_pointer_t<XmString>>;

// Line breaks and tabs in the text become those of the compound string.
compound_string to_compound(std::string_view text);

// The items of a list as Motif takes them: an array of compound strings, which lives as long as this does.
class compound_table {
public:
    explicit compound_table(const std::vector<std::string>& texts);

    XmString* data() { return table_.data(); }
    std::size_t size() const { return table_.size(); }

private:
    std::vector<compound_string> owned_;
    std::vector<XmString> table_;
};

std::string to_text(XmString string);

// A resource and its value. Text is passed as a compound string; for a plain C string, pass a `void` pointer.
class resource {
public:
    template <class Value>
    requires(std::is_integral_v<Value> || std::is_enum_v<Value>) resource(const char* name, Value value)
        : name_(name), value_(static_cast<XtArgVal>(value)) {}

    resource(const char* name, const void* value) : name_(name), value_(reinterpret_cast<XtArgVal>(value)) {}
    resource(const char* name, const char* text) : resource(name, std::string_view(text)) {}
    resource(const char* name, std::string_view text)
        : name_(name), text_(to_compound(text)), value_(reinterpret_cast<XtArgVal>(text_.get())) {}

    Arg arg() const { return {const_cast<char*>(name_), value_}; }

private:
    const char* name_;
    compound_string text_;
    XtArgVal value_;
};

using resources = std::vector<resource>;

resources joined(resources first, const resources& second);

// One of Motif's XmCreate functions.
using widget_creator = Widget (*)(Widget, char*, ArgList, Cardinal);

Widget create_unmanaged(widget_creator creator, Widget parent, const std::string& name,
                        const resources& values = {});
Widget create(widget_creator creator, Widget parent, const std::string& name, const resources& values = {});

void set_values(Widget widget, const resources& values);

// `Value` must be the resource's exact type, such as `Dimension`.
template <class Value>
Value get_value(Widget widget, const char* name) {
    Value value{};
    XtVaGetValues(widget, name, &value, nullptr);
    return value;
}

// Of a compound-string resource, such as XmNlabelString.
std::string get_text(Widget widget, const char* name);

// Of a text field or a text widget.
std::string typed_text(Widget text_widget);
void set_typed_text(Widget text_widget, const std::string& text);

void set_managed(Widget widget, bool managed);

} // namespace varquin
