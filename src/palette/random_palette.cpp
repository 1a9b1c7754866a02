/*
 * Fills a cycle range with random colours or with ramps between a bright and a dark end. `paint`
 * picks a way to cut the range, and `make_color_ramp` clips each segment, chooses its ends and
 * fills it. Segments must be painted from low to high, since blending modes read the entry before
 * and each ramp may flip the alternation that the next one uses.
 */
#include "palette/random_palette.h"

#include "base/convert.h"
#include "engine/random_numbers.h"
#include "palette/components.h"

namespace varquin {
namespace {

constexpr int shortest_random_segment = 6;

// Red alone decides what counts as bright or dark.
rgb random_end_color(bool bright) {
    // Draws until red fits, which 22 of the 256 values do for bright and 67 for dark.
    while (true) {
        const rgb color = random_color();
        if (bright ? color.red >= 234 : color.red <= 66)
            return color;
    }
}

class ramp_painter {
public:
    ramp_painter(palette_state& colors, cycle_range range, const palette_recipe& recipe,
                 ramp_alternation& alternation)
        : palette_(colors.palette), num_colors_(colors.num_colors), low_(range.cyclerange),
          high_(range.cyclerange_high), recipe_(recipe), alternation_(alternation) {}

    void paint() {
        switch (recipe_.function) {
        case palette_function::scatter: return scatter();
        // One ramp cannot return to its first colour.
        case palette_function::one_segment: return wraps() ? two_segments() : make_color_ramp(low_, high_);
        case palette_function::two_segments: return two_segments();
        case palette_function::segments_of_16: return equal_segments(16);
        case palette_function::segments_of_8: return equal_segments(8);
        // The shift grows from 8 for `random_largest`, with lengths up to 127, to 11 for
        // `random_smallest`, with lengths up to 15.
        default: return random_segments(code_of(recipe_.function) + 3);
        }
    }

private:
    // Both tests rely on the order of the enumerators in `ramp_mode`.
    bool continues() const { return recipe_.mode >= ramp_mode::blend_darker; }
    bool wraps() const { return recipe_.mode >= ramp_mode::smooth_darker; }

    bool next_starts_bright() {
        if (recipe_.mode < ramp_mode::alternate_darker)
            return recipe_.mode == ramp_mode::reverse;
        // Even modes share one flag and odd modes the other. It flips before use, so from the
        // initial values the first even-mode ramp starts bright and the first odd-mode ramp dark.
        bool& state =
            code_of(recipe_.mode) % 2 == 0 ? alternation_.alternation_a : alternation_.alternation_b;
        state = !state;
        return state;
    }

    void scatter() {
        for (int i = 0; i <= high_; ++i)
            palette_[i] = random_color();
    }

    void two_segments() {
        // The cut is at half of the upper end, not of the range. For 200 to 255 the first ramp is
        // empty and is skipped, and the second is clipped to the whole range.
        make_color_ramp(low_, high_ / 2);
        make_color_ramp(high_ / 2 + 1, high_);
    }

    // Neighbours share the entry between them.
    void equal_segments(int length) {
        for (int start = low_; start <= high_; start += length)
            make_color_ramp(start, start + length);
    }

    void random_segments(int shift) {
        const int too_long = num_colors_ / 2;
        // With 12 colours or fewer no length could be at least 6 and below half, and the search
        // would never end. With 16 colours, 6 and 7 qualify.
        if (too_long <= shortest_random_segment)
            return make_color_ramp(low_, high_);
        for (int start = low_; start <= high_;) {
            int length = 0;
            while (length < shortest_random_segment || length >= too_long)
                length = random_15_bits() >> shift;
            // A stub of four entries or fewer is joined to the segment before it.
            const int end = high_ - (start + length) <= 4 ? high_ : start + length;
            make_color_ramp(start, end);
            start = end + 1;
        }
    }

    void make_color_ramp(int from, int to) {
        from = std::max(from, low_);
        to = std::min(to, high_);
        // An empty segment returns before the alternation flips, so it does not disturb the order
        // of bright and dark.
        if (from > to)
            return;
        const bool starts_bright = next_starts_bright();
        const rgb first = continues() && from != low_ ? palette_[from - 1] : random_end_color(starts_bright);
        // Stored before `last` is chosen, because a ramp that covers the whole range reads its own
        // first colour back from `low_`.
        palette_[from] = first;
        const rgb last = wraps() && to == high_ ? palette_[low_] : random_end_color(!starts_bright);
        palette_[to] = last;
        for (int i = from + 1; i < to; ++i)
            palette_[i] = curved_shade_between(first, last, i - from, to - from, recipe_.inverse_gamma);
    }

    color_table& palette_;
    int num_colors_;
    int low_;
    int high_;
    palette_recipe recipe_;
    ramp_alternation& alternation_;
};

} // namespace

rgb random_color() {
    // Dropping seven of the 15 bits leaves 0 to 255.
    const auto draw = [] { return static_cast<std::uint8_t>(random_15_bits() >> 7); };
    return {draw(), draw(), draw()};
}

void make_random_palette(palette_state& colors, cycle_range range, const palette_recipe& recipe,
                         ramp_alternation& alternation) {
    // The alternation is passed by reference, so its flips reach the caller and the next palette.
    ramp_painter(colors, usable_part(range, colors), recipe, alternation).paint();
}

} // namespace varquin
