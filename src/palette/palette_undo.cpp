/*
 * Moves a place along a vector of palettes, and a new push cuts off whatever lies after it.
 */
#include "palette/palette_undo.h"

namespace varquin {

void palette_undo::reset(const color_table& palette, int slots) {
    palettes_ = {palette};
    place_ = 0;
    slots_ = slots;
}

bool palette_undo::push(const color_table& palette) {
    if (slots_ <= 0)
        return true;
    // The starting palette counts, so three slots hold two edits. Undoing makes room again.
    if (place_ + 1 >= slots_)
        return false;
    palettes_.resize(++place_);
    palettes_.push_back(palette);
    return true;
}

const color_table* palette_undo::undo() {
    return undo_count() > 0 ? &palettes_[--place_] : nullptr;
}

const color_table* palette_undo::redo() {
    return redo_count() > 0 ? &palettes_[++place_] : nullptr;
}

} // namespace varquin
