/*
 * Draws a Julia set or an orbit in small steps, each drawing being a callable that keeps its
 * progress between calls. The two Julia drawings run z^2 + c backwards through square roots: one
 * spreads out from a queue, the other follows a single chain. Each drawing has its own copy of the
 * plotter, but the walk's rule and the orbit's routine and image are held by reference and must
 * outlive it.
 */
#include "orbits/window_drawings.h"

#include "orbits/julia_preimages.h"
#include "orbits/point_queue.h"

namespace varquin {
namespace {

// Each pixel passes on its preimages only while its hits are below the current limit, so a pass
// ends when the queue runs dry. start_deeper then raises the limit and seeds the next pass.
class queue_search {
public:
    // With 256 colours a pixel can be hit up to 5 times; with 2 colours only once, so there is no
    // second pass.
    queue_search(const window_plotter& plotter, complex_double c, int num_colors)
        : plotter_(plotter), c_(c), hit_limit_(std::min(num_colors - 1, 5)),
          hits_(static_cast<std::size_t>(plotter.area().bounds.width) * plotter.area().bounds.height) {
        for (const complex_double z : julia_fixed_points(c))
            queue_.append(z);
    }

    bool operator()() {
        // When start_deeper succeeds it has filled the queue, as take_oldest requires.
        if (queue_.empty() && !start_deeper())
            return false;
        const complex_double z = queue_.take_oldest();
        const complex_double place = plotter_.place_of(z);
        const rectangle& bounds = plotter_.area().bounds;
        // A point outside the area is dropped along with its preimages, and the check also keeps
        // the index into hits_ in range.
        if (const std::optional<point> at = plotter_.pixel_at(place)) {
            std::uint8_t& hits = hits_[(at->y - bounds.y) * bounds.width + (at->x - bounds.x)];
            if (hits < max_hits_) {
                plotter_.put_pixel(place, ++hits);
                append_preimages(z);
            }
        }
        return true;
    }

private:
    // Returns the first of the two.
    complex_double append_preimages(complex_double z) {
        // Both roots w satisfy w^2 + c = z, which makes them the preimages of z.
        const complex_double root = complex_sqrt_float(z - c_);
        queue_.append(root);
        queue_.append(root * -1);
        return root;
    }

    // Lets every pixel be hit once more, which reaches parts of the set that the search has passed by.
    bool start_deeper() {
        // Read before the queue is cleared, since clearing also forgets the peak.
        complex_double z = queue_.peak_point();
        if (max_hits_ >= hit_limit_ || z == complex_double{})
            return false;
        queue_.clear();
        // Follows the first root 199 times but queues both, so the new pass starts from 398
        // points, well within the queue's limit.
        for (int i = 0; i < 199; ++i)
            z = append_preimages(z);
        ++max_hits_;
        return true;
    }

    window_plotter plotter_;
    complex_double c_;
    int hit_limit_;
    int max_hits_ = 1;
    std::vector<std::uint8_t> hits_;
    point_queue<complex_double> queue_{8192};
};

// Follows one preimage per call and never ends by itself. The rule is shared with the caller, so
// colours and runs carry on from one walk to the next.
class preimage_walk {
public:
    preimage_walk(const window_plotter& plotter, complex_double c, int num_colors, walk_rule& rule)
        : plotter_(plotter), c_(c), last_color_(num_colors - 1), rule_(rule) {}

    bool operator()() {
        z_ = z_ - c_;
        // A point that has strayed too far restarts the chain at 0, and its first steps are hidden
        // again.
        if (norm(z_) > 10) {
            z_ = {};
            step_count_ = 1;
        }
        ++step_count_;
        // The colour advances every 32 steps. With 256 colours, steps 0 to 63 give 1, step 64
        // gives 2, and step 8192 wraps to 0, which is raised to 1. The mask wraps evenly only for
        // a power of two.
        const int color = std::max(static_cast<int>(rule_.steps_taken++ / 32 & last_color_), 1);

        const complex_double root = complex_sqrt_float(z_);
        const complex_double upper_root = root * (root.y < 0 ? -1 : 1);
        z_ = upper_root * (takes_lower_root(upper_root) ? -1 : 1);

        // The first steps are still on their way to the set.
        if (step_count_ > 10) {
            // Method 2 draws only the mirror image of the chain, 7 draws the chain and its mirror
            // image, and the others draw the chain alone.
            if (rule_.method != 2)
                plotter_.plot(plotter_.place_of(z_), color, step_count_);
            if (rule_.method == 2 || rule_.method == 7)
                plotter_.plot(plotter_.place_of(z_ * -1), color, step_count_);
        }
        return true;
    }

private:
    bool takes_lower_root(complex_double upper_root) {
        // Reads back what has been drawn, so the picture itself steers methods 4 and 5. A place
        // outside the area has no colour and never counts as full.
        const auto is_full = [&](complex_double z) {
            return plotter_.color_at(plotter_.place_of(z)) == last_color_;
        };
        switch (rule_.method) {
        case 1:
        case 2:
        case 7: return c_.y < 0;
        case 4: return is_full(upper_root);
        // Prefers the lower root until its pixel has the last colour; method 4 prefers the upper
        // one in the same way.
        case 5: return !is_full(upper_root * -1);
        case 8:
            if (rule_.counter > 299)
                rule_.counter = -300;
            return rule_.counter < 0;
        case 9: return next_of_runs();
        default: return toss();
        }
    }

    // Random choices alternate with runs of one root.
    bool next_of_runs() {
        const bool lower = rule_.state == 0 ? toss() : rule_.state == 1;
        // The count is raised before the test, so 1025 random choices are followed by 513 steps of
        // one root: the lower in state 1, the upper in state -1.
        if (++rule_.counter > (rule_.state == 0 ? 1024 : 512)) {
            rule_.counter = 0;
            rule_.state = rule_.state != 0 ? 0 : toss() ? 1 : -1;
        }
        return lower;
    }

    bool toss() { return rule_.random() % 2 != 0; }

    window_plotter plotter_;
    complex_double c_;
    int last_color_;
    walk_rule& rule_;
    complex_double z_;
    std::int64_t step_count_ = 1;
};

} // namespace

window_drawing julia_by_queue(const window_plotter& plotter, complex_double c, int num_colors) {
    return queue_search(plotter, c, num_colors);
}

window_drawing julia_by_walk(const window_plotter& plotter, complex_double c, int num_colors,
                             walk_rule& rule) {
    return preimage_walk(plotter, c, num_colors, rule);
}

window_drawing orbit_of_first_pixel(const window_plotter& plotter, orbit_routine& routine, orbit_state orbit,
                                    const image_constants& image) {
    // Must come before the lambda, which captures a copy of the orbit as it stands.
    routine.start(orbit, image);
    return
        [&routine, &image, orbit, pen = plotter, origin = image.pixel_point({}), step_count = 1]() mutable {
            if (step_count >= image.maxiter)
                return false;
            // Offsets from the first pixel's point are enlarged three times.
            const complex_double place = pen.place_of((orbit.old_z - origin) * 3);
            const int color = step_count & image.color_mask();
            ++orbit.color_iter;
            // When the routine ends the orbit, the count jumps to the maximum: the current point
            // is still drawn, and the next call returns false.
            step_count = routine.step(orbit, image) ? image.maxiter : step_count + 1;
            pen.plot(place, color, step_count);
            orbit.old_z = orbit.new_z;
            return true;
        };
}

} // namespace varquin
