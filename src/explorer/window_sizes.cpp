#include "explorer/window_sizes.h"

#include "explorer/explorer.h"

#include <numeric>

namespace varquin {

window_sizes window_sizes_for(extent screen, point canvas_offset) {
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
    const extent small = first_multiple([&](extent size) {
        return screen.width <= screen.height ? size.width >= visible.width / 2
                                             : size.height >= visible.height / 2;
    });
    const extent large = first_multiple([&](extent size) {
        return size.width + aspect.width >= visible.width || size.height + aspect.height >= visible.height;
    });
    return {screen, aspect, canvas_offset.y, visible, tiny, small, large};
}

} // namespace varquin
