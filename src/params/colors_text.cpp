/*
 * Translates between palettes and text with six bits per component. Reading takes an optional run
 * and a colour at a time, fills the run by interpolation, and widens the components at the end.
 * Writing looks for stretches that are nearly straight, shortens them where they begin to bend,
 * and uses a run only if the reader's own interpolation, `between`, would come close enough.
 * Otherwise the colours are written singly.
 */
#include "params/colors_text.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {
namespace {

// A character's position is its value: "0" is 0, "A" 10, "_" 36, "a" 38 and "z" 63. Reading and
// writing both depend on this order.
constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_`abcdefghijklmnopqrstuvwxyz";

constexpr std::uint8_t rgb::*components[] = {&rgb::red, &rgb::green, &rgb::blue};

// On failure some characters may already have been removed, so the caller has to give up on the
// text.
std::optional<rgb> take_color(std::string_view& text) {
    rgb color;
    for (const auto component : components) {
        const std::size_t value = text.empty() ? std::string_view::npos : digits.find(text.front());
        if (value == std::string_view::npos)
            return std::nullopt;
        color.*component = static_cast<std::uint8_t>(value);
        text.remove_prefix(1);
    }
    return color;
}

// The length of the run that the text starts with, which is 0 when it starts with none.
std::optional<int> take_run(std::string_view& text) {
    if (!text.starts_with('<'))
        return 0;
    text.remove_prefix(1);
    const std::optional<std::int64_t> count = take_integer(text);
    const std::size_t end = text.find('>');
    // A missing number compares as less than 2 and is refused too. The limit of 254 leaves room
    // for a colour at each side of the run in 256 entries.
    if (count < 2 || count > 254 || end == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(end + 1);
    return static_cast<int>(*count);
}

// Adding half of `steps` rounds to the nearest value: from 10 to 20, step 1 of 4 gives (20 + 30 +
// 2) / 4 = 13.
rgb between(rgb from, rgb to, int step, int steps) {
    rgb color;
    for (const auto part : components)
        color.*part =
            static_cast<std::uint8_t>((to.*part * step + from.*part * (steps - step) + steps / 2) / steps);
    return color;
}

rgb to_six_bits(rgb color) {
    for (const auto component : components)
        color.*component >>= 2;
    return color;
}

// The differences along a ramp take one value, or two neighbouring ones.
struct ramp_difference {
    int reference = 0;
    int alternative = 0;

    // The first neighbour met is adopted for good. With a reference of 3, a 4 is accepted and
    // becomes the alternative, after which a 2 is refused.
    bool admits(int difference) {
        if (alternative == reference && std::abs(difference - reference) == 1)
            alternative = difference;
        return difference == reference || difference == alternative;
    }
};

// Where the colours stop following a straight line, and how.
struct ramp_end {
    int entry;
    int lag = 0;
    int deviation = 0;
};

// Compares each colour with the four before it. The one before `first` counts as it was written, in six bits.
ramp_end find_ramp_end(std::span<const rgb> palette, int first) {
    constexpr int lags = 4;
    ramp_difference differences[lags][std::size(components)];
    for (int entry = first; entry < std::ssize(palette); ++entry) {
        // Wider distances notice a bend that single steps hide. After a 0, the values 1, 2, 3, 5,
        // 7 differ by 1 or 2 at lag 0, but at lag 1 by 2, 2, 3, 4, and the 4 is refused.
        for (int lag = 0; lag <= std::min(entry - first, lags - 1); ++lag) {
            const bool is_new = lag == entry - first;
            const rgb earlier = is_new ? to_six_bits(palette[first - 1]) : palette[entry - lag - 1];
            for (std::size_t part = 0; part < std::size(components); ++part) {
                const int difference = palette[entry].*components[part] - earlier.*components[part];
                ramp_difference& expected = differences[lag][part];
                if (is_new)
                    expected = {difference, difference};
                else if (!expected.admits(difference))
                    return {entry, lag, std::abs(difference - expected.reference)};
            }
        }
    }
    return {static_cast<int>(palette.size())};
}

// Needs a colour before the run and one after it within the palette. Each component may be off by
// one six-bit step.
bool reads_back_as_run(std::span<const rgb> palette, int first, int length) {
    const rgb from = to_six_bits(palette[first - 1]);
    const rgb to = to_six_bits(palette[first + length]);
    for (int step = 1; step <= length; ++step) {
        const rgb read = between(from, to, step, length + 1);
        const rgb wanted = to_six_bits(palette[first + step - 1]);
        if (std::ranges::any_of(components,
                                [&](auto part) { return std::abs(read.*part - wanted.*part) > 1; }))
            return false;
    }
    return true;
}

// What to write next: a run, which may be empty, and then some colours one by one.
struct list_piece {
    int run = 0;
    int singles = 1;
};

list_piece next_piece(std::span<const rgb> palette, int first) {
    const ramp_end end = find_ramp_end(palette, first);
    if (end.entry - first <= 2)
        return {};
    // The last fitting colour closes the run and is written singly. If 1 to 10 fit, the run is 1
    // to 9 and the single is 10.
    list_piece piece{end.entry - first - 1};
    // A ramp that bends gently began to do so before the search noticed.
    if (end.entry < std::ssize(palette) && end.deviation <= 2)
        piece = {piece.run - 1, piece.singles + 2};
    // A bend found at a wider lag began that much earlier, so more colours leave the run. The
    // singles may now reach past the palette, where the writer stops.
    if (end.lag > 0)
        piece = {piece.run - 1, piece.singles + end.lag};
    if (piece.run < 2)
        return {};
    // After a failed check the whole stretch is written singly, so the search does not start again
    // inside it.
    return reads_back_as_run(palette, first, piece.run) ? piece : list_piece{0, piece.run + 1};
}

} // namespace

std::optional<color_table> parse_colors_value(std::string_view text) {
    color_table palette;
    palette.fill({40, 40, 40});
    for (int next = 0; !text.empty();) {
        const std::optional<int> run = take_run(text);
        const std::optional<rgb> color = run ? take_color(text) : std::nullopt;
        // A run needs a colour before it, and its closing colour must still fit in the palette.
        if (!color || (*run > 0 && next == 0) || next + *run >= std::ssize(palette))
            return std::nullopt;
        // With `next` at 10 and a run of 3, entries 10 to 12 lie between entry 9 and the new
        // colour, which goes to 13.
        for (int step = 1; step <= *run; ++step)
            palette[next - 1 + step] = between(palette[next - 1], *color, step, *run + 1);
        next += *run;
        palette[next++] = *color;
    }
    // Widening waits until here because runs are interpolated in six bits. Entries that the text
    // did not reach are shifted as well, from 40 to 160.
    for (rgb& color : palette) {
        for (const auto component : components)
            color.*component <<= 2;
    }
    return palette;
}

std::string format_colors_value(std::span<const rgb> palette) {
    std::string text;
    for (int next = 0; next < std::ssize(palette);) {
        // The first colour is always single, as a run has to start from an earlier one.
        auto [run, singles] = next == 0 ? list_piece{} : next_piece(palette, next);
        if (run > 0)
            text += fmt::format("<{}>", run);
        for (next += run; singles > 0 && next < std::ssize(palette); --singles, ++next) {
            for (const auto component : components)
                text += digits[to_six_bits(palette[next]).*component];
        }
    }
    return text;
}

} // namespace varquin
