// The palette editor's memory: a line of whole palettes, with a place in it.
#pragma once

#include "image/colors.h"

#include <vector>

namespace varquin {

class palette_undo {
public:
    // Forgets everything. The first palette takes one of the slots; without any, nothing is ever recorded.
    void reset(const color_table& palette, int slots);

    // Records an edit in place of the undone ones. False when the memory is full.
    [[nodiscard]] bool push(const color_table& palette);

    // The palette one step back or forward; null when there is none.
    const color_table* undo();
    const color_table* redo();

    int undo_count() const { return place_; }
    int redo_count() const { return static_cast<int>(palettes_.size()) - 1 - place_; }

private:
    std::vector<color_table> palettes_{1};
    int place_ = 0;
    int slots_ = 0;
};

} // namespace varquin
