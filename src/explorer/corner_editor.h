// The view as texts to edit: its corners or, where the user prefers that and the view allows it, its centre
// and magnification.
#pragma once

#include "explorer/explorer.h"
#include "explorer/typed_text.h"

#include <span>
#include <vector>

namespace varquin {

struct corner_field_row;

class corner_editor {
public:
    explicit corner_editor(explorer& state);

    std::vector<edited_text> texts;

    // What the names of a text's widgets begin with.
    std::string_view prefix(std::size_t index) const;

    // Whether the view can be given in both ways.
    bool can_toggle() const { return can_toggle_; }

    // Stores all the texts if any was edited. False, after a caution, when one is refused; nothing is stored.
    bool apply();

    // These change only the texts.
    void reset() { show(applied_texts_); }
    void take_defaults();

private:
    std::vector<std::string> texts_for(const view_corners& view, const type_options& options) const;
    void show(std::span<const std::string> values);

    explorer& state_;
    bool can_toggle_;
    bool shows_center_;
    std::vector<const corner_field_row*> rows_;
    std::vector<std::string> applied_texts_;
};

} // namespace varquin
