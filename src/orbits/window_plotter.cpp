/*
 * Turns points of the plane into pixel places and draws them as dots, circles or connecting lines.
 * Places stay doubles until the last moment, and each pixel is checked against the area before it
 * reaches the canvas. plot remembers the latest finite place as the start of the next line.
 */
#include "orbits/window_plotter.h"

#include "base/convert.h"

namespace varquin {
namespace {

// Moves whichever end is beyond a limit of one axis along the line and onto it. False when both ends are.
bool cut_at(complex_double& a, complex_double& b, double complex_double::*axis, double limit, int outward) {
    // An outward of -1 marks a lower limit and 1 an upper one.
    const auto is_beyond = [&](const complex_double& end) { return (end.*axis - limit) * outward > 0; };
    if (is_beyond(a) == is_beyond(b))
        return !is_beyond(a);
    const complex_double inner = is_beyond(a) ? b : a;
    complex_double& outer = is_beyond(a) ? a : b;
    // With a lower limit of 0 on x, the line from (-10, 0) to (30, 40) is cut at 0.75 of the way
    // from its inner end, which moves the outer end to (0, 10). The divisor is not zero, as the
    // ends lie on different sides.
    outer = inner + (outer - inner) * ((limit - inner.*axis) / (outer.*axis - inner.*axis));
    // Removes any rounding error, so that the end lies exactly on the limit.
    outer.*axis = limit;
    return true;
}

} // namespace

window_plotter::window_plotter(pixel_canvas& canvas, const window_area& area, float zoom, draw_style style)
    : canvas_(canvas), area_(area), zoom_(zoom), style_(style) {}

complex_double window_plotter::place_of(complex_double z) const {
    const rectangle& bounds = area_.bounds;
    // The scales are whole numbers. An area of 320 by 200 gives 60 and -50, so at zoom 1 the point
    // (1, 1) lies 60 pixels right of the centre and 50 above it.
    const point scale{static_cast<int>(bounds.width / 5.33), -(bounds.height / 4)};
    const point center{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    return {std::trunc(z.x * scale.x * zoom_ + center.x), std::trunc(z.y * scale.y * zoom_ + center.y)};
}

std::optional<point> window_plotter::pixel_at(complex_double place) const {
    const point at{saturate(place.x), saturate(place.y)};
    return std::isfinite(norm(place)) && area_.contains(at) ? std::optional(at) : std::nullopt;
}

std::optional<int> window_plotter::color_at(complex_double place) const {
    const std::optional<point> at = pixel_at(place);
    return at ? std::optional(canvas_.get_color(at->x, at->y)) : std::nullopt;
}

void window_plotter::put_pixel(complex_double place, int color) {
    if (const std::optional<point> at = pixel_at(place))
        canvas_.put_color(at->x, at->y, color);
}

void window_plotter::plot(complex_double place, int color, std::int64_t step_count) {
    // Leaves previous_ alone, so the next line starts from the last finite place.
    if (!std::isfinite(place.x) || !std::isfinite(place.y))
        return;
    if (!style_.circles && !style_.lines)
        put_pixel(place, color);
    // For a width of 320 at zoom 1, step 4 gives a radius of 40. From step 161 on the radius is 0,
    // which still draws the centre pixel.
    if (const int half_width = area_.bounds.width / 2; style_.circles)
        circle(place, std::trunc(1.0 * zoom_ * half_width / static_cast<double>(step_count)), color);
    // The starting value of previous_ is negative, which keeps the first point from getting a
    // line.
    if (style_.lines && std::min({place.x, place.y, previous_.x, previous_.y}) > 0)
        line(previous_, place, color);
    previous_ = place;
}

void window_plotter::circle(complex_double center, double radius, int color) {
    // An image that is not 4:3 narrows the circles along one axis.
    const double aspect = 3.0 * canvas_.image_width() / (4.0 * canvas_.image_height());
    // At least one of the two scales is 1. An image of 800 by 400 has an aspect of 1.5, so its
    // circles keep their width and are drawn two thirds as high.
    const complex_double scale{std::min(aspect, 1.0), std::min(1 / aspect, 1.0)};

    // The two arcs that run mainly along an axis, as far as they lie between two pixels of that axis.
    const auto arcs = [&](double complex_double::*along, double complex_double::*across, int first,
                          int length) {
        // Offsets are counted before scaling, hence the division of the area's limits. If the
        // circle misses this range, the end falls before the start and the loop does not run.
        const double start = std::max(std::floor((first - center.*along) / scale.*along), -radius);
        const double end = std::min(std::ceil((first + length - center.*along) / scale.*along), radius);
        const int steps = saturate(std::min(end - start, length / scale.*along + 2));
        for (int step = 0; step <= steps; ++step) {
            complex_double offset;
            offset.*along = start + step;
            const double height = std::sqrt(radius * radius - offset.*along * offset.*along);
            // Beyond the diagonal the other call draws the arc, which avoids gaps where it gets
            // steep. At radius 10, offset 7 has a height of 7.14 and is kept; offset 8 has 6 and
            // is skipped.
            if (height < std::abs(offset.*along))
                continue;
            for (const int side : {1, -1}) {
                offset.*across = side * std::round(height);
                put_pixel(center +
                              complex_double{std::floor(offset.x * scale.x), std::floor(offset.y * scale.y)},
                          color);
            }
        }
    };
    arcs(&complex_double::x, &complex_double::y, area_.bounds.x, area_.bounds.width);
    arcs(&complex_double::y, &complex_double::x, area_.bounds.y, area_.bounds.height);
}

void window_plotter::line(complex_double from, complex_double to, int color) {
    const auto cut = [&](double complex_double::*axis, int first, int length) {
        // The ends are copies, so the cut on y works on what the cut on x has left.
        return cut_at(from, to, axis, first, -1) && cut_at(from, to, axis, first + length - 1, 1);
    };
    if (!cut(&complex_double::x, area_.bounds.x, area_.bounds.width) ||
        !cut(&complex_double::y, area_.bounds.y, area_.bounds.height))
        return;
    const auto nearest = [](complex_double place) {
        return point{saturate(place.x + 0.5), saturate(place.y + 0.5)};
    };
    // The cuts only respect the bounds, so the spared part has to be checked pixel by pixel.
    draw_line(nearest(from), nearest(to), [&](int x, int y) {
        if (area_.contains({x, y}))
            canvas_.put_color(x, y, color);
    });
}

} // namespace varquin
