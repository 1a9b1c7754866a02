// What the dialogs of the Parameters menu have in common.
#pragma once

#include "explorer/typed_text.h"
#include "toolkit/fields.h"
#include "toolkit/selection_box.h"

#include <span>

namespace varquin {

// A list of fractal types. OK is reported only for a name in it.
class type_list : public selection_box {
public:
    type_list(application& app, const selection_heading& heading, const char* list_label);
};

std::string no_such_type(std::string_view name);

// A titled field for each text. The widgets are numbered from 1: "<prefix>_frame_1", "<prefix>_label_1" and
// "<field_prefix>_textfield_1".
void append_numbered_texts(std::vector<field>& list, std::span<edited_text> texts, std::string_view prefix,
                           std::string_view field_prefix);

} // namespace varquin
