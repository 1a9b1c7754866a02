#include "orbits/inverse_julia.h"

#include "engine/random_numbers.h"
#include "orbits/julia_preimages.h"
#include "orbits/orbit_plan.h"
#include "orbits/point_queue.h"
#include "orbits/screen_map.h"

#include <cstdlib>
#include <utility>

namespace varquin {
namespace {

bool random_bit() {
    return std::rand() % 2 != 0;
}

// A stretch of a random path that always takes one root, always the other, or either by chance. A walk is one
// endless stretch of the last kind.
class random_run {
public:
    random_run(miim_order method, int run_length)
        : endless_(method == miim_order::random_walk), run_length_(run_length != 0 ? run_length : 1024) {}

    // A stretch lasts for a random number below the run length, and `extra_steps`; for one step at least.
    void advance(std::int64_t extra_steps) {
        if (endless_ || --run_counter_ > 0)
            return;
        run_counter_ = std::rand() % run_length_ + extra_steps;
        run_mode_ = static_cast<mode>(std::rand() % 3);
    }

    template <class Toss>
    bool takes_opposite_root(Toss toss) const {
        return run_mode_ == mode::by_chance ? toss() : run_mode_ == mode::opposite;
    }

private:
    enum class mode { principal = 0, opposite = 1, by_chance = 2 };

    bool endless_;
    int run_length_;
    std::int64_t run_counter_ = 0;
    mode run_mode_ = mode::by_chance;
};

template <class Number>
Number opposite(Number root) {
    return {-root.x, -root.y};
}

template <class Inversion>
typename Inversion::number next_of_path(const Inversion& inversion, typename Inversion::number z,
                                        random_run& run) {
    const auto root = inversion.root_of(z);
    return Inversion::takes_opposite_root(run) ? opposite(root) : root;
}

// The two arithmetics. Each uses the random numbers in its own way, and its pictures depend on that.
class float_inversion {
public:
    using number = complex_double;

    float_inversion(const image_constants& image, const screen_map& map)
        : c_(image.complex_param1), map_(map) {}

    std::array<number, 2> fixed_points() const { return julia_fixed_points(c_); }
    number root_of(number z) const { return complex_sqrt_float(z - c_); }
    point pixel_of(number z) const { return {saturate(map_.column(z.x, z.y)), saturate(map_.row(z.x, z.y))}; }

    number first_of_path(random_run&) const { return fixed_points()[0] + 0.5; }

    static bool takes_opposite_root(random_run& run) {
        const bool toss = !random_bit();
        run.advance(1);
        return run.takes_opposite_root([toss] { return toss; });
    }

private:
    number c_;
    screen_map map_;
};

class fixed_inversion {
public:
    using number = complex_fixed;

    fixed_inversion(const image_constants& image, const screen_map& map)
        : shift_(image.fixed_shift), one_(1 << shift_), c_(to_fixed(image.complex_param1, shift_)),
          map_(map) {
        for (double* coefficient : {&map_.a, &map_.b, &map_.e, &map_.c, &map_.d, &map_.f})
            *coefficient = std::trunc(*coefficient * map_one);
    }

    std::array<number, 2> fixed_points() const {
        const number s = complex_sqrt_int(
            {narrow(one_ - std::int64_t{4} * c_.x), narrow(std::int64_t{-4} * c_.y)}, shift_);
        return {{{(one_ + s.x) / 2, s.y / 2}, {(one_ - s.x) / 2, -s.y / 2}}};
    }

    number root_of(number z) const {
        return complex_sqrt_int({narrow(std::int64_t{z.x} - c_.x), narrow(std::int64_t{z.y} - c_.y)}, shift_);
    }

    // The map has 21 fraction bits. Its whole numbers are held in doubles, since a zoom takes them far beyond
    // 32 bits.
    point pixel_of(number z) const {
        const auto product = [&](double coefficient, fixed coordinate) {
            return std::trunc(coefficient * (coordinate >> (shift_ - map_shift)) / map_one);
        };
        const auto pixel = [&](double by_x, double by_y, double offset) {
            return saturate(std::floor((product(by_x, z.x) + product(by_y, z.y) + offset) / map_one));
        };
        return {pixel(map_.a, map_.b, map_.e), pixel(map_.c, map_.d, map_.f)};
    }

    // The start itself is not drawn.
    number first_of_path(random_run& run) const {
        const number outer = fixed_points()[0];
        return next_of_path(*this, {outer.x + one_ / 2, outer.y}, run);
    }

    static bool takes_opposite_root(random_run& run) {
        run.advance(0);
        return run.takes_opposite_root(random_bit);
    }

private:
    static constexpr int map_shift = 21;
    static constexpr double map_one = 1 << map_shift;

    int shift_;
    fixed one_;
    number c_;
    screen_map map_;
};

// The first row and column count as outside.
bool is_inside(point pixel, const image_constants& image) {
    return rectangle{1, 1, image.image_width - 1, image.image_height - 1}.contains(pixel);
}

// Raises the colour of a pixel by one; false when that has reached `max_hits`.
bool count_hit(pixel_canvas& canvas, point pixel, int max_hits) {
    const int hits = canvas.get_color(pixel.x, pixel.y);
    if (hits < max_hits)
        canvas.put_color(pixel.x, pixel.y, hits + 1);
    return hits < max_hits;
}

// Explores the tree of preimages from the fixed points, and prunes it at pixels that have had their hits.
template <class Inversion>
image_status explore_tree(calculation& calc, const Inversion& inversion) {
    const int wanted_hits = saturate(calc.settings.iteration.params[2]);
    const int max_hits = wanted_hits == 0 ? 1 : std::min(wanted_hits, calc.image.num_colors - 1);
    const bool depth_first = calc.settings.options.miim_traversal == miim_order::depth_first;
    const bool reversed = depth_first && calc.settings.options.miim_side == miim_branch::right_first;

    point_queue<typename Inversion::number> queue(32768);
    const auto append_pair = [&](auto first, auto second) {
        // Depth first goes on with the point appended last, so that one must fit.
        if (!depth_first || !queue.almost_full())
            queue.append(reversed ? second : first);
        queue.append(reversed ? first : second);
    };
    const auto [outer, inner] = inversion.fixed_points();
    append_pair(outer, inner);

    while (!queue.empty()) {
        if (calc.keys.key_pressed_after(work_per_point))
            return image_status::not_resumable;
        const auto z = depth_first ? queue.take_newest() : queue.take_oldest();
        const point pixel = inversion.pixel_of(z);
        const auto root = inversion.root_of(z);
        const bool toss = random_bit();
        if (!is_inside(pixel, calc.image))
            queue.append(toss ? root : opposite(root));
        else if (count_hit(calc.canvas, pixel, max_hits))
            append_pair(root, opposite(root));
    }
    return image_status::complete;
}

// Follows one chain of preimages until a key stops it.
template <class Inversion>
image_status follow_path(calculation& calc, const Inversion& inversion) {
    random_run run(calc.settings.options.miim_traversal, saturate(calc.settings.iteration.params[3]));
    for (auto z = inversion.first_of_path(run); !calc.keys.key_pressed_after(work_per_point);
         z = next_of_path(inversion, z, run)) {
        if (const point pixel = inversion.pixel_of(z); is_inside(pixel, calc.image))
            count_hit(calc.canvas, pixel, calc.image.num_colors - 1);
    }
    return image_status::not_resumable;
}

template <class Inversion>
image_status draw_preimages(calculation& calc, const Inversion& inversion) {
    const miim_order method = calc.settings.options.miim_traversal;
    const bool is_path = method == miim_order::random_walk || method == miim_order::random_run;
    return is_path ? follow_path(calc, inversion) : explore_tree(calc, inversion);
}

} // namespace

image_status inverse_julia_calc(calculation& calc) {
    const image_constants& image = calc.image;
    calc.canvas.clear_image(); // the colours are the hit counts, even if a file calls the image resumable
    const auto map = setup_screen_conversion(image.corners, {image.image_width, image.image_height});
    if (!map)
        return image_status::complete;
    seed_random_numbers(calc.settings.options);

    // The drawing may never end by itself, so it must hear the keys.
    const bool keys_were_ignored = std::exchange(calc.keys.ignore_key_interrupts, false);
    const image_status status = image.integer_math ? draw_preimages(calc, fixed_inversion(image, *map))
                                                   : draw_preimages(calc, float_inversion(image, *map));
    calc.keys.ignore_key_interrupts = keys_were_ignored;
    return status;
}

} // namespace varquin
