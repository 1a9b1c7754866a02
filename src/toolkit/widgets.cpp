#include "toolkit/widgets.h"

#include <Xm/Text.h>

#include <algorithm>

namespace varquin {
namespace {

std::vector<Arg> to_args(const resources& values) {
    std::vector<Arg> args(values.size());
    std::ranges::transform(values, args.begin(), &resource::arg);
    return args;
}

} // namespace

compound_string to_compound(std::string_view text) {
    std::string terminated(text);
    return {XmStringGenerate(terminated.data(), nullptr, XmCHARSET_TEXT, nullptr), XmStringFree};
}

compound_table::compound_table(const std::vector<std::string>& texts) {
    owned_.reserve(texts.size());
    table_.reserve(texts.size());
    for (const std::string& text : texts)
        table_.push_back(owned_.emplace_back(to_compound(text)).get());
}

std::string to_text(XmString string) {
    std::string text;
    XmStringContext context = nullptr;
    if (!string || !XmStringInitContext(&context, string))
        return text;
    unsigned length = 0;
    XtPointer value = nullptr;
    while (true) {
        const XmStringComponentType type = XmStringGetNextTriple(context, &length, &value);
        if (type == XmSTRING_COMPONENT_END)
            break;
        if (type == XmSTRING_COMPONENT_TEXT || type == XmSTRING_COMPONENT_LOCALE_TEXT)
            text.append(static_cast<const char*>(value), length);
        else if (type == XmSTRING_COMPONENT_SEPARATOR || type == XmSTRING_COMPONENT_TAB)
            text += type == XmSTRING_COMPONENT_TAB ? '\t' : '\n';
        XtFree(static_cast<char*>(value));
    }
    XmStringFreeContext(context);
    return text;
}

resources joined(resources first, const resources& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Widget create_unmanaged(widget_creator creator, Widget parent, const std::string& name,
                        const resources& values) {
    std::vector<Arg> args = to_args(values);
    return creator(parent, const_cast<char*>(name.c_str()), args.data(), static_cast<Cardinal>(args.size()));
}

Widget create(widget_creator creator, Widget parent, const std::string& name, const resources& values) {
    Widget widget = create_unmanaged(creator, parent, name, values);
    XtManageChild(widget);
    return widget;
}

void set_values(Widget widget, const resources& values) {
    std::vector<Arg> args = to_args(values);
    XtSetValues(widget, args.data(), static_cast<Cardinal>(args.size()));
}

std::string get_text(Widget widget, const char* name) {
    const compound_string copy(get_value<XmString>(widget, name), XmStringFree);
    return to_text(copy.get());
}

std::string typed_text(Widget text_widget) {
    const std::unique_ptr<char, void (*)(char*)> text(XmTextGetString(text_widget), XtFree);
    return text.get();
}

void set_typed_text(Widget text_widget, const std::string& text) {
    XmTextSetString(text_widget, const_cast<char*>(text.c_str()));
}

void set_managed(Widget widget, bool managed) {
    if (managed)
        XtManageChild(widget);
    else
        XtUnmanageChild(widget);
}

} // namespace varquin
