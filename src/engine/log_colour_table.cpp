/*
 * Turns the settings into a list of bands, each with the first count it covers and a colour, and
 * finds a count's band by binary search. The constructor fills the list once, from the ranges or
 * from a logarithmic or square-root curve. Both builders start at count 0 and never step
 * backwards, which the search depends on.
 */
#include "engine/log_colour_table.h"

#include "base/fixed_point.h"

#include <algorithm>
#include <cstdlib>

namespace varquin {

log_colour_table::log_colour_table(const coloring_settings& coloring, int maxiter, int num_colors)
    : maxiter_(std::max(maxiter, 1)) {
    if (!coloring.ranges.empty())
        add_ranges(coloring.ranges);
    else if (coloring.logmap != 0)
        add_logmap(coloring.logmap, num_colors);
}

void log_colour_table::add_ranges(std::span<const int> ranges) {
    int first = 0;
    int color = 0;
    // The last band has no end, so it reaches the iteration limit whatever its own limit says.
    while (!ranges.empty()) {
        // A negative entry opens a group of three: the marker, the stripe width and the limit.
        // With an iteration limit of 100, {10, -1, 5, 30, 50} gives bands from 0, 11 and 31 with
        // colours 0, 1 and 3.
        const bool striped = ranges[0] < 0;
        const std::size_t length = striped ? 3 : 1;
        if (ranges.size() < length)
            return;
        const int limit = ranges[length - 1];
        bands_.push_back({first, color, striped ? std::max(ranges[1], 1) : 0});
        if (limit >= maxiter_)
            return;
        // A limit below the band's own start gives the next band the same start, and the search
        // then picks the later one.
        first = std::max(first, limit + 1);
        color += striped ? 2 : 1;
        ranges = ranges.subspan(length);
    }
}

void log_colour_table::add_logmap(int logmap, int num_colors) {
    // The counts up to `flat` all get colour 1, and the other colours are spread over the rest.
    const bool square_root = logmap <= -2;
    const std::int64_t wanted_flat = logmap == 1 || logmap == -1 ? 0 : std::abs(std::int64_t{logmap});
    // At least one count is left over, so `rest` is never below 1.
    const int flat = narrow(std::min<std::int64_t>(wanted_flat, maxiter_ - 1));
    const auto rest = static_cast<float>(maxiter_ - flat);
    const bool has_flat = square_root || flat != 0;
    const float per_color = (square_root ? float_sqrt(rest) : float_log(rest)) /
                            static_cast<float>(num_colors - (has_flat ? 2 : 1));
    const auto last_count_of = [&](int color) {
        const float scaled = static_cast<float>(color) * per_color;
        const int beyond_flat =
            color == 1 && has_flat ? 0 : saturate(square_root ? scaled * scaled : float_exp(scaled));
        return std::int64_t{flat} + beyond_flat;
    };

    bands_ = {{0, 0}, {1, 1}};
    int final_color = 1;
    for (int color = 2; color < num_colors && last_count_of(color - 1) < maxiter_; ++color) {
        final_color = color;
        std::int64_t first = last_count_of(color - 1) + 1;
        // Except in the old style, neighbouring counts never skip a colour.
        if (logmap != -1)
            first = std::max<std::int64_t>(first, bands_.back().first + std::int64_t{1});
        if (first < maxiter_)
            bands_.push_back({static_cast<int>(first), color});
    }
    // The iteration limit itself gets the last colour that the loop reached, even if that colour
    // has no band.
    bands_.push_back({maxiter_, final_color});
}

int log_colour_table::look_up(int count) const {
    count = std::clamp(count, 0, maxiter_);
    const band& found = *(std::ranges::upper_bound(bands_, count, {}, &band::first) - 1);
    // In a band from 11 with width 5, counts 11 to 15 keep its colour and 16 to 20 take the next.
    const int stripe = found.stripe_width == 0 ? 0 : (count - found.first) / found.stripe_width % 2;
    return (found.color + stripe) & 0xff;
}

} // namespace varquin
