// The ring of the last ten images.
#pragma once

#include "settings/fractal_settings.h"

#include <algorithm>
#include <array>

namespace varquin {

// An image comes back with the iteration limit, the functions and the colouring of the moment.
struct history_entry {
    fractal_id fractal_type = fractal_id::mandel;
    type_params params{};
    view_corners view;
};

class image_history {
public:
    static constexpr int capacity = 10;

    // Until the ring is full, a new image goes after the newest; from then on, after the current one.
    void record(const history_entry& entry);

    // Moves so many places forward, or back for a negative number.
    const history_entry& step(int places);

    int stored() const { return std::min(history_count_ + 1, capacity); }
    int current_number() const { return history_index_ + 1; }

    // How far the Restore menu reaches each way.
    int places_back() const { return history_index_; }
    int places_forward() const { return history_count_ - history_index_; }

private:
    std::array<history_entry, capacity> history_ring_;
    int history_index_ = -1;
    int history_count_ = -1; // the place of the newest image, and `capacity` once the ring has wrapped
};

} // namespace varquin
