// The map from iteration counts to colours that "logmap" and "ranges" ask for.
#pragma once

#include "settings/fractal_settings.h"

#include <span>
#include <vector>

namespace varquin {

// It is kept as bands of counts, so its size does not grow with the iteration limit.
class log_colour_table {
public:
    // "ranges" goes before "logmap". With neither, the table leaves every colour as it is.
    log_colour_table(const coloring_settings& coloring, int maxiter, int num_colors);

    int operator()(int count) const { return bands_.empty() ? count : look_up(count); }
    bool leaves_counts() const { return bands_.empty(); }

private:
    struct band {
        int first;
        int color;
        int stripe_width = 0; // a striped band alternates between its colour and the next
    };

    void add_ranges(std::span<const int> ranges);
    void add_logmap(int logmap, int num_colors);
    int look_up(int count) const;

    int maxiter_;
    std::vector<band> bands_;
};

} // namespace varquin
