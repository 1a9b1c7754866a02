/*
 * Maps orbit values to pixels and draws them, either for a while or for good. A temporary point
 * first saves the colour beneath it in `covered_`, and `scrub_orbit` puts these colours back and
 * empties the list for the next orbit. Permanent points are not recorded, so scrubbing does not
 * restore what they covered.
 */
#include "engine/orbit_display.h"

#include <chrono>
#include <climits>
#include <thread>

namespace varquin {
namespace {

constexpr std::size_t max_shown_points = 500;

} // namespace

orbit_display::orbit_display(const image_constants& image, pixel_canvas& canvas, host& user, int orbitdelay)
    : orbit_point_color(image.num_colors < 16 ? 1 : 15), image_(image), fraction_of_(image.corners),
      canvas_(canvas), user_(user), orbitdelay_(orbitdelay) {}

point orbit_display::pixel_of(complex_double z) const {
    const complex_double fraction = fraction_of_(z);
    // A value that is not a number has no place in the view, so it is sent far outside the canvas
    // and not drawn.
    if (std::isnan(fraction.x) || std::isnan(fraction.y))
        return {INT_MIN, INT_MIN};
    return {saturate(fraction.x * (image_.image_width - 1)),
            saturate(fraction.y * (image_.image_height - 1))};
}

void orbit_display::plot_orbit_float(complex_double z) {
    const point at = pixel_of(z);
    if (covered_.size() >= max_shown_points || !canvas_.on_canvas(at.x, at.y))
        return;
    const int color = canvas_.get_color(at.x, at.y);
    covered_.push_back({at, color});
    // With 15 as the mask, colour 5 shows as 10, and a second hit shows 5 again.
    canvas_.put_color(at.x, at.y, color ^ orbit_point_color);
    pause();
}

void orbit_display::plot_orbit_float(complex_double z, int color) {
    const point at = pixel_of(z);
    if (!canvas_.on_canvas(at.x, at.y))
        return;
    canvas_.put_color(at.x, at.y, color);
    pause();
}

void orbit_display::scrub_orbit() {
    // Backwards, so that a pixel that was hit twice ends with its first colour.
    for (; !covered_.empty(); covered_.pop_back())
        canvas_.put_color(covered_.back().at.x, covered_.back().at.y, covered_.back().color);
}

void orbit_display::pause() {
    if (orbitdelay_ <= 0)
        return;
    user_.show_picture();
    // A delay of 10 waits one millisecond per point.
    std::this_thread::sleep_for(std::chrono::microseconds(100) * orbitdelay_);
}

} // namespace varquin
