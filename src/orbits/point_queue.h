// The points that inverse iteration has yet to visit, to be taken from either end.
#pragma once

#include "base/complex.h"

#include <cstddef>
#include <deque>
#include <type_traits>
#include <utility>

namespace varquin {

// Holds `complex_double` points, rounded to single precision, or `complex_fixed` ones.
template <class Point>
class point_queue {
public:
    // Like a ring of so many slots, it takes one point less than that.
    explicit point_queue(std::size_t queue_capacity) : limit_(queue_capacity - 1) {}

    bool empty() const { return points_.empty(); }
    bool almost_full() const { return points_.size() + 1 == limit_; }

    // A point that does not fit is dropped.
    void append(Point z) {
        if (points_.size() == limit_)
            return;
        points_.push_back({static_cast<coordinate>(z.x), static_cast<coordinate>(z.y)});
        if (points_.size() > queue_peak_) {
            queue_peak_ = points_.size();
            queue_peak_point_ = points_.back();
        }
    }

    // These two need a queue that is not empty.
    Point take_oldest() {
        const auto [x, y] = points_.front();
        points_.pop_front();
        return {x, y};
    }

    Point take_newest() {
        const auto [x, y] = points_.back();
        points_.pop_back();
        return {x, y};
    }

    // The point that made the queue longer than it had been since the last `clear`; 0 when there was none.
    Point peak_point() const { return {queue_peak_point_.first, queue_peak_point_.second}; }

    void clear() {
        points_.clear();
        queue_peak_ = 0;
        queue_peak_point_ = {};
    }

private:
    using coordinate = std::conditional_t<std::is_same_v<Point, complex_double>, float, decltype(Point::x)>;

    std::size_t limit_;
    std::deque<std::pair<coordinate, coordinate>> points_;
    std::size_t queue_peak_ = 0;
    std::pair<coordinate, coordinate> queue_peak_point_{};
};

} // namespace varquin
