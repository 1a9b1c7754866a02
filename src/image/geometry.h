// Points, sizes and rectangles in pixels, and straight lines between points.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace varquin {

struct point {
    int x = 0;
    int y = 0;

    bool operator==(const point&) const = default;
};

struct extent {
    int width = 0;
    int height = 0;

    float aspect() const { return static_cast<float>(height) / static_cast<float>(width); }
    bool operator==(const extent&) const = default;
};

struct rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    extent size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const rectangle&) const = default;
};

inline rectangle intersection(const rectangle& a, const rectangle& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::min(a.x + a.width, b.x + b.width) - left,
            std::min(a.y + a.height, b.y + b.height) - top};
}

// Calls `plot(x, y)` for every point of a Bresenham line, both ends included. The line is walked from the end
// that is smaller along its longer axis, so it is the same whichever end comes first.
template <class Plot>
void draw_line(point from, point to, Plot&& plot) {
    const auto distance = [&](int point::*axis) { return std::abs(std::int64_t{to.*axis} - from.*axis); };
    const bool steep = distance(&point::x) <= distance(&point::y);
    const auto major = steep ? &point::y : &point::x;
    const auto minor = steep ? &point::x : &point::y;
    if (from.*major > to.*major)
        std::swap(from, to);

    const int side = to.*minor < from.*minor ? -1 : 1;
    std::int64_t error = 2 * distance(minor) - distance(major);
    point at = from;
    for (plot(at.x, at.y); at.*major != to.*major; plot(at.x, at.y)) {
        // Halfway between two pixels, the one with the greater coordinate is taken.
        if (side > 0 ? error >= 0 : error > 0) {
            at.*minor += side;
            error -= 2 * distance(major);
        }
        error += 2 * distance(minor);
        ++(at.*major);
    }
}

} // namespace varquin
