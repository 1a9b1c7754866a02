/*
 * Keeps recent images in a fixed ring, where recording overwrites and stepping wraps round.
 */
#include "explorer/image_history.h"

namespace varquin {

void image_history::record(const history_entry& entry) {
    history_index_ = history_count_ == capacity ? history_index_ + 1 : ++history_count_;
    history_index_ %= capacity;
    history_ring_[history_index_] = entry;
}

const history_entry& image_history::step(int places) {
    // Adding capacity keeps a step back from going negative: from place 0, -1 gives 9.
    history_index_ = (history_index_ + capacity + places) % capacity;
    return history_ring_.at(history_index_);
}

} // namespace varquin
