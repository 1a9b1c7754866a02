#include "fractals/plasma.h"

#include "engine/random_numbers.h"

#include <algorithm>

namespace varquin {
namespace {

// A seed gives its cloud only while the random numbers are drawn in exactly this order. A pixel of 0 has no
// height yet.
class plasma_cloud {
public:
    plasma_cloud(const calculation& calc, double graininess, bool sixteen_bits)
        : canvas_(calc.canvas), keys_(calc.keys), num_colors_(calc.image.num_colors), pot16_(sixteen_bits),
          grain_(graininess <= 0 ? 16 : saturate(8 * std::min(graininess, 100.0))),
          shift_(pot16_             ? 10
                 : num_colors_ > 16 ? 18
                 : num_colors_ > 4  ? 22
                                    : 24) {}

    void put_corner(point corner) {
        put(corner, pot16_ ? random_bits()
                           : 1 + (random_15_bits() / num_colors_ * (num_colors_ - 1) >> (shift_ - 11)));
    }

    // Finishes one quarter before it starts the next. False when a key stopped it.
    bool subdivide(point from, point to, int depth = 1) {
        if (keys_.key_pressed_after(1))
            return false;
        if (to.x - from.x <= 1 && to.y - from.y <= 1)
            return true;
        const point centre = middle_of(from, to);
        int sum = edge_value(from, {to.x, from.y}, depth);
        sum += edge_value({to.x, from.y}, to, depth);
        sum += edge_value({from.x, to.y}, to, depth);
        sum += edge_value(from, {from.x, to.y}, depth);
        if (value_at(centre) == 0)
            put(centre, (sum + 2) / 4);
        return subdivide(from, centre, depth + 1) &&
               subdivide({centre.x, from.y}, {to.x, centre.y}, depth + 1) &&
               subdivide(centre, to, depth + 1) && subdivide({from.x, centre.y}, {centre.x, to.y}, depth + 1);
    }

    // Halves every cell of the whole image, pass after pass. False when a key stopped it.
    bool subdivide_iteratively(point last) {
        std::vector<int> columns = {0, last.x};
        std::vector<int> rows = {0, last.y};
        for (int pass = 1; 1 << (pass - 1) <= std::max(last.x, last.y); ++pass) {
            for (std::size_t j = 1; j < rows.size(); ++j) {
                if (keys_.key_pressed())
                    return false;
                for (std::size_t i = 1; i < columns.size(); ++i)
                    fill_cell({columns[i - 1], rows[j - 1]}, {columns[i], rows[j]}, pass);
            }
            columns = with_midpoints(columns);
            rows = with_midpoints(rows);
        }
        return true;
    }

private:
    static point middle_of(point a, point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

    static std::vector<int> with_midpoints(const std::vector<int>& cuts) {
        std::vector<int> finer = {cuts.front()};
        for (std::size_t i = 1; i < cuts.size(); ++i)
            finer.insert(finer.end(), {(cuts[i - 1] + cuts[i]) / 2, cuts[i]});
        return finer;
    }

    static int random_bits() {
        const unsigned high = std::rand();
        return std::max(static_cast<int>((high * 2 + (std::rand() & 1)) & 0xffff), 1);
    }

    void fill_cell(point from, point to, int pass) {
        int sum = edge_value({to.x, from.y}, to, pass);
        sum += edge_value({from.x, to.y}, to, pass);
        if (value_at(middle_of(from, to)) != 0)
            return;
        sum += edge_value(from, {to.x, from.y}, pass);
        sum += edge_value(from, {from.x, to.y}, pass);
        put(middle_of(from, to), (sum + 2) / 4);
    }

    // The height in the middle of an edge. A new one is the mean of the ends, displaced by an amount that
    // halves with each depth.
    int edge_value(point a, point b, int depth) {
        const point middle = middle_of(a, b);
        if (const int known = value_at(middle); known != 0)
            return known;
        const std::int64_t displacement = std::int64_t{random_15_bits() - 16383} * grain_ * (320 >> depth);
        const int value = std::clamp(narrow(displacement >> shift_) + (value_at(a) + value_at(b) + 1) / 2, 1,
                                     pot16_ ? 0xffff : num_colors_ - 1);
        put(middle, value);
        return value;
    }

    int value_at(point at) const {
        return pot16_ ? canvas_.get_value(at.x, at.y) : canvas_.get_color(at.x, at.y);
    }

    void put(point at, int value) {
        if (pot16_)
            canvas_.put_value(at.x, at.y, value);
        canvas_.put_color(at.x, at.y, pot16_ ? std::max(value >> 8, 1) : value);
    }

    pixel_canvas& canvas_;
    keyboard& keys_;
    int num_colors_;
    bool pot16_; // the heights have 16 bits, and the colour is their upper half
    int grain_;
    int shift_;
};

// The parameter is 0 for a new seed, 1 for the last one, or the seed itself.
void seed_cloud(double choice, type_options& options) {
    if (choice == 1)
        reuse_last_seed(options);
    else if (choice != 0)
        options.rseed = saturate(choice);
    seed_random_numbers(options);
}

} // namespace

image_status plasma_calc(calculation& calc) {
    if (calc.image.num_colors < 4) {
        calc.user.show_message(message_kind::notice,
                               "Plasma clouds can currently only be\nrun in a 4-or-more-color video mode");
        return image_status::parameters_changed;
    }
    const type_params& params = calc.settings.iteration.params;
    seed_cloud(params[2], calc.settings.options);
    const bool sixteen_bits = saturate(params[3]) != 0;
    if (sixteen_bits)
        calc.canvas.start_16bit_values();

    plasma_cloud cloud(calc, params[0], sixteen_bits);
    const point last{calc.image.image_width - 1, calc.image.image_height - 1};
    for (const point corner : {point{0, 0}, point{last.x, 0}, last, point{0, last.y}})
        cloud.put_corner(corner);
    const bool finished = params[1] == 0 ? cloud.subdivide({0, 0}, last) : cloud.subdivide_iteratively(last);
    return finished ? image_status::complete : image_status::not_resumable;
}

} // namespace varquin
