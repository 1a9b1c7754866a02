/*
 * Derives canvas sizes from the screen, lists them beside fixed 4:3 sizes and the limits, and
 * clamps sizes that an image cannot have. The screen is first reduced to its lowest terms, and the
 * proportioned windows are whole multiples of that, which keeps the ratio exact. The measured
 * sizes then feed the preset list, while clamping and its notice depend only on the smallest and
 * largest image size.
 */
#include "explorer/window_sizes.h"

#include "explorer/explorer.h"

#include <fmt/core.h>

#include <numeric>

namespace varquin {

window_sizes window_sizes_for(extent screen, point canvas_offset) {
    // Both sides must be positive, or the multiples below cannot grow. 1920 x 1080 has divisor 120
    // and aspect 16 x 9, but 1366 x 768 has only 2, which leaves coarse steps of 683 x 384.
    const int divisor = std::gcd(screen.width, screen.height);
    const extent aspect{screen.width / divisor, screen.height / divisor};
    const extent visible{screen.width - canvas_offset.x, screen.height - canvas_offset.y};

    const auto first_multiple = [&](auto is_enough) {
        extent size = aspect;
        while (!is_enough(size))
            size = {size.width + aspect.width, size.height + aspect.height};
        return size;
    };
    const extent tiny = first_multiple([](extent size) {
        return size.width >= min_image_size.width && size.height >= min_image_size.height;
    });
    // The screen's shorter side decides. At 1920 x 1080 with the canvas 30 pixels down, 1050 rows
    // are visible, and the first multiple of 9 from 525 up gives 944 x 531.
    const extent small = first_multiple([&](extent size) {
        return screen.width <= screen.height ? size.width >= visible.width / 2
                                             : size.height >= visible.height / 2;
    });
    // Stops when one more step would reach a visible edge: in the same example at 1856 x 1044,
    // since 1044 + 9 passes 1050.
    const extent large = first_multiple([&](extent size) {
        return size.width + aspect.width >= visible.width || size.height + aspect.height >= visible.height;
    });
    return {screen, aspect, canvas_offset.y, visible, tiny, small, large};
}

std::vector<size_preset> size_presets(const window_sizes& screen) {
    const auto proportioned = [](std::string_view ratio, const char* name, extent size, bool first = false) {
        return size_preset{
            fmt::format("{} aspect ratio: {:.<10}{} x {}", ratio, name, size.width, size.height), size,
            first};
    };
    const auto limit = [](const char* caption, extent size, bool first = false) {
        return size_preset{fmt::format("{:<39}{:4} x {:4}", caption, size.width, size.height), size, first};
    };
    const std::string normal = "Normal (4:3)";
    const std::string root =
        fmt::format("Root Window ({}:{})", screen.root_aspect.width, screen.root_aspect.height);
    return {proportioned(normal, "Micro", {160, 120}, true),
            proportioned(normal, "Tiny", {320, 240}),
            proportioned(normal, "Default", default_canvas_size),
            proportioned(normal, "Large", {1024, 768}),
            proportioned(root, "Tiny", screen.tiny_window, true),
            proportioned(root, "Small", screen.small_window),
            proportioned(root, "Large", screen.large_window),
            limit("Smallest image allowed by varquin:", min_image_size, true),
            limit("Largest image visible on this display:", screen.max_visible),
            limit("Root window background image size:", screen.root_image),
            limit("Largest image allowed by varquin:", max_image_size)};
}

// Each side is clamped on its own, so the proportions may change.
extent nearest_image_size(extent size) {
    return {std::clamp(size.width, min_image_size.width, max_image_size.width),
            std::clamp(size.height, min_image_size.height, max_image_size.height)};
}

std::string out_of_range_notice(extent size) {
    // One side too small outweighs another too large in the wording; the nearest size still
    // corrects both.
    const bool too_small = size.width < min_image_size.width || size.height < min_image_size.height;
    const extent limit = too_small ? min_image_size : max_image_size;
    const extent nearest = nearest_image_size(size);
    return fmt::format("The main window is too {}.\n\nThe {} canvas allowed by varquin is {} x {}.\n\n"
                       "The main window will be resized so that the canvas is {} x {}.\n",
                       too_small ? "small" : "large", too_small ? "smallest" : "largest", limit.width,
                       limit.height, nearest.width, nearest.height);
}

} // namespace varquin
