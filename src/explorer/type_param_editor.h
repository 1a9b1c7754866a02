// What the current type takes besides its corners, as texts to edit: its parameters, functions, methods and
// bailout. Whatever really changes a setting flags the image at once.
#pragma once

#include "engine/fractal_type_row.h"
#include "explorer/explorer.h"
#include "explorer/typed_text.h"

#include <vector>

namespace varquin {

class type_param_editor {
public:
    explicit type_param_editor(explorer& state);

    const fractal_type_row& type;
    std::vector<edited_text> texts;

    // Stores the texts in order. False, after a caution, at the first that is refused.
    bool apply();

    // Returns the texts to what was stored last.
    void reset();

    // The corners, parameters and functions change at once; the bailout and the methods only in their texts.
    void take_defaults();

    // Undoes `take_defaults` as far as the texts reach, which is not to the corners.
    void cancel();

private:
    enum class field_kind { parameter, function, traversal, side, bailout };

    struct type_param_field {
        field_kind kind;
        std::size_t index = 0; // of the parameter or the function
        std::string applied_text = {};
    };

    void add(type_param_field field, std::string_view label);
    bool store(const type_param_field& field, const std::string& text);
    static std::string text_of(const type_param_field& field, const user_settings& settings);

    explorer& state_;
    std::vector<type_param_field> fields_;
    type_params params_at_open_;
    bool shows_defaults_ = false;
};

} // namespace varquin
