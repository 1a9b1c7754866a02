#include "params/colors_text.h"

#include "base/text.h"

namespace varquin {
namespace {

constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_`abcdefghijklmnopqrstuvwxyz";

constexpr std::uint8_t rgb::*components[] = {&rgb::red, &rgb::green, &rgb::blue};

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
    if (count < 2 || count > 254 || end == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(end + 1);
    return static_cast<int>(*count);
}

rgb between(rgb from, rgb to, int step, int steps) {
    rgb color;
    for (const auto part : components)
        color.*part =
            static_cast<std::uint8_t>((to.*part * step + from.*part * (steps - step) + steps / 2) / steps);
    return color;
}

} // namespace

std::optional<color_table> parse_colors_value(std::string_view text) {
    color_table palette;
    palette.fill({40, 40, 40});
    for (int next = 0; !text.empty();) {
        const std::optional<int> run = take_run(text);
        const std::optional<rgb> color = run ? take_color(text) : std::nullopt;
        if (!color || (*run > 0 && next == 0) || next + *run >= std::ssize(palette))
            return std::nullopt;
        for (int step = 1; step <= *run; ++step)
            palette[next - 1 + step] = between(palette[next - 1], *color, step, *run + 1);
        next += *run;
        palette[next++] = *color;
    }
    for (rgb& color : palette) {
        for (const auto component : components)
            color.*component <<= 2;
    }
    return palette;
}

} // namespace varquin
