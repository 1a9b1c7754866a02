#include "fractals/bifurcation.h"

#include "fractals/population.h"

#include <algorithm>
#include <functional>
#include <numbers>

namespace varquin {
namespace {

// Gives the next population from the rate and the present one.
using population_map = std::function<double(double, double)>;

// Counts how often the population comes to each row of a column.
class population_counter {
public:
    population_counter(const calculation& calc, population_map map)
        : image_(calc.image), keys_(calc.keys), map_(std::move(map)),
          first_row_step_(image_.corners.corner_ymax - image_.grid.point_of({0, 1}).y),
          bottom_(image_.grid.point_of({0, image_.image_height - 1}).y) {
        const int filter = saturate(image_.complex_param1.x);
        filter_cycles_ = filter > 0 ? filter : 1000;
        half_time_check_ = image_.periodicity_check != 0 && image_.maxiter < filter_cycles_;
        if (half_time_check_)
            filter_cycles_ = narrow((std::int64_t{filter_cycles_} - image_.maxiter + 1) / 2);
    }

    // The counts from the bottom row up. A key leaves them incomplete.
    std::vector<int> verhulst_loop(double rate) {
        rate_ = rate;
        population_ = image_.complex_param1.y != 0 ? image_.complex_param1.y : 0.66;
        std::vector<int> counts(image_.image_height);
        if (settle()) {
            follow([&] {
                const int level = saturate((population_ - bottom_) / first_row_step_);
                if (level >= 0 && level < image_.image_height)
                    ++counts[level];
            });
        }
        return counts;
    }

private:
    // Each of these three is false when the population has escaped or a key was pressed.
    bool step() {
        population_ = map_(rate_, population_);
        return !keys_.key_pressed_after(1) && !population_escaped(population_);
    }

    bool filter() {
        for (int cycle = 0; cycle < filter_cycles_; ++cycle) {
            if (!step())
                return false;
        }
        return true;
    }

    // Lets the transients die out. A population that is in a cycle by half time is spared the second half.
    bool settle() {
        if (!filter())
            return false;
        const orbit_end end = half_time_check_ ? follow([] {}) : orbit_end::cycle;
        return end == orbit_end::cycle || (end == orbit_end::unfinished && filter());
    }

    // Calls `visit` after each of up to `maxiter` steps, but not for the one that closes a cycle.
    template <class Visit>
    orbit_end follow(Visit visit) {
        cycle_check cycles;
        cycles.period_check_after = image_.periodicity_check != 0 ? -1 : cycle_check::never;
        cycles.closeness = first_row_step_ / 8;
        for (int count = 0; count < image_.maxiter; ++count) {
            if (!step())
                return orbit_end::escaped;
            if (cycles.closes_cycle({population_, 0}, count))
                return orbit_end::cycle;
            visit();
        }
        return orbit_end::unfinished;
    }

    const image_constants& image_;
    keyboard& keys_;
    population_map map_;
    double first_row_step_;
    double bottom_;
    int filter_cycles_ = 0;
    bool half_time_check_ = false;

    double rate_ = 0;
    double population_ = 0;
};

image_status draw_diagram(calculation& calc, population_map map) {
    const image_constants& image = calc.image;
    const bool black_on_white = image.num_colors == 2 && plain_color(calc.settings.coloring.inside) == 0;
    population_counter counter(calc, std::move(map));

    std::int32_t col = 0;
    if (!load_resume_data(calc.resume_data, col) || col < 0 || col >= image.image_width)
        col = 0;
    for (; col < image.image_width; ++col) {
        const std::vector<int> counts = counter.verhulst_loop(image.grid.by_column[col].x);
        if (calc.keys.key_pressed()) {
            calc.progress.resume_data = save_resume_data(col);
            return image_status::resumable;
        }
        for (int row = image.image_height; const int count : counts)
            calc.canvas.put_color(col, --row,
                                  black_on_white ? count == 0 : std::min(count, image.color_mask()));
    }
    return image_status::complete;
}

// The real part of fn1 on the real axis.
auto real_fn1(const calculation& calc) {
    return [fn1 = calc.image.fn_routines[0]](double value) { return fn1({value, 0}).x; };
}

} // namespace

image_status bifurcation_calc(calculation& calc) {
    return draw_diagram(calc,
                        [fn = real_fn1(calc)](double r, double p) { return p + logistic_map(r, fn(p)); });
}

image_status biflambda_calc(calculation& calc) {
    return draw_diagram(calc, [fn = real_fn1(calc)](double r, double p) { return logistic_map(r, fn(p)); });
}

image_status bifstewart_calc(calculation& calc) {
    return draw_diagram(calc, [fn = real_fn1(calc)](double r, double p) {
        const double t = fn(p);
        return r * t * t - 1;
    });
}

image_status bif_eq_sinpi_calc(calculation& calc) {
    return draw_diagram(calc,
                        [fn = real_fn1(calc)](double r, double p) { return r * fn(std::numbers::pi * p); });
}

image_status bif_plus_sinpi_calc(calculation& calc) {
    return draw_diagram(
        calc, [fn = real_fn1(calc)](double r, double p) { return p + r * fn(std::numbers::pi * p); });
}

image_status bifmay_calc(calculation& calc) {
    const double beta = calc.settings.iteration.params[2] = std::max(calc.image.int_exponent, 2);
    return draw_diagram(calc, [beta](double r, double p) { return r * p * std::pow(1 + p, -beta); });
}

} // namespace varquin
