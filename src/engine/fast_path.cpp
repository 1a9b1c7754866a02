#include "engine/fast_path.h"

#include "engine/colorings.h"
#include "engine/log_colour_table.h"

#include <bit>
#include <cmath>

namespace varquin {
namespace {

bool is_julia(fractal_id type) {
    return type == fractal_id::julia || type == fractal_id::julia_float;
}

struct float_arithmetic {
    using number = double;
    static number from(double value) { return value; }
    static double value_of(number a) { return a; }
    static number product(number a, number b) { return a * b; }
    static number twice_product(number a, number b) { return (a + a) * b; }
};

// Sums have 64 bits. A factor is cut to 32, which is 4.0: an orbit that far out escapes in any case.
struct fixed_arithmetic {
    using number = std::int64_t;
    static constexpr int shift = 29;
    static number from(double value) { return saturate<number>(value * (1 << shift)); }
    static double value_of(number a) { return static_cast<double>(a) / (1 << shift); }
    static number product(number a, number b) { return scale_down(number{narrow(a)} * narrow(b), shift); }
    static number twice_product(number a, number b) {
        return scale_down(number{narrow(a)} * narrow(b), shift - 1);
    }
};

template <class Arithmetic>
class fast_mandel_pixel final : public pixel_routine {
public:
    explicit fast_mandel_pixel(const calculation& calc)
        : image_(calc.image), coloring_(calc.settings.coloring),
          table_(coloring_, image_.maxiter, image_.num_colors), canvas_(calc.canvas), orbits_(calc.orbits),
          keys_(calc.keys) {
        if (image_.periodicity_check != 0 && coloring_.inside != inside_coloring::zmag) {
            // Far tighter than the standard loop's, since checking starts at once for every pixel.
            const double halvings = 10 + std::abs(static_cast<double>(image_.periodicity_check));
            tolerance_ = Arithmetic::from(image_.min_step * std::exp2(-halvings));
        }
    }

    std::optional<int> color_of(point pixel) override {
        const bool watched = orbits_.switched_on || coloring_.inside == inside_coloring::epsilon_cross;
        const complex_double at = image_.pixel_point(pixel);
        const outcome end = watched ? iterate<true>(at) : iterate<false>(at);
        orbits_.scrub_orbit();
        if (end.reason == stop::key)
            return std::nullopt;

        const bool inside = end.reason == stop::limit || end.reason == stop::cycle;
        iterations_done = inside ? image_.maxiter : std::max(end.count, 1);
        int color = unmapped_color(end);
        if (image_.potential_active) {
            const int height = continuous_potential(norm(end.z), iterations_done, coloring_, image_);
            color = potential_color(height, pixel, canvas_);
        }
        if (!inside || (!plain_color(coloring_.inside) && color == image_.maxiter))
            color = table_(color);
        return fold_color(color, image_.num_colors);
    }

private:
    using number = typename Arithmetic::number;

    enum class stop { escape, axis, limit, cycle, key };

    struct outcome {
        stop reason;
        int count;
        complex_double z;
    };

    // Every so many iterations the orbit is compared with the value that it had at the last power of two.
    // That schedule is the same for every pixel, so no pixel's result depends on another's.
    static constexpr int cycle_check_interval = 8;

    template <bool Watched>
    outcome iterate(complex_double at) {
        const bool julia = is_julia(image_.fractal_type);
        const auto convert = [](complex_double z) {
            return std::pair(Arithmetic::from(z.x), Arithmetic::from(z.y));
        };
        const auto [px, py] = convert(image_.complex_param1);
        auto [x, y] = convert(at);
        const number cx = julia ? px : x;
        const number cy = julia ? py : y;
        if (!julia) {
            x += px;
            y += py;
        }

        const number limit =
            image_.integer_math ? image_.bailout_limit_fixed : static_cast<number>(image_.bailout_limit);
        number xx = Arithmetic::product(x, x);
        number yy = Arithmetic::product(y, y);
        number saved_x = x;
        number saved_y = y;
        stop reason = stop::limit;
        int count = julia ? 0 : 1;
        for (const int maxiter = image_.maxiter; count < maxiter; ++count) {
            y = Arithmetic::twice_product(x, y) + cy;
            x = xx - yy + cx;
            xx = Arithmetic::product(x, x);
            yy = Arithmetic::product(y, y);
            if constexpr (Watched) {
                reason = watch({Arithmetic::value_of(x), Arithmetic::value_of(y)}).value_or(reason);
                if (reason != stop::limit)
                    break;
            }
            if (xx + yy > limit) {
                reason = stop::escape;
                break;
            }
            if (count % cycle_check_interval != 0)
                continue;
            if (tolerance_ && std::abs(x - saved_x) <= *tolerance_ && std::abs(y - saved_y) <= *tolerance_) {
                reason = stop::cycle;
                break;
            }
            if (std::has_single_bit(static_cast<unsigned>(count))) {
                saved_x = x;
                saved_y = y;
            }
            if (count % keyboard::work_between_polls == 0 && count != 0 && keys_.key_pressed())
                break;
        }
        if (keys_.key_pressed_after(std::max(count, 1)))
            reason = stop::key;
        return {reason, count, {Arithmetic::value_of(x), Arithmetic::value_of(y)}};
    }

    std::optional<stop> watch(complex_double z) {
        if (coloring_.inside == inside_coloring::epsilon_cross && epsilon_cross_color(z) != 0)
            return stop::axis;
        if (orbits_.switched_on) {
            orbits_.plot_orbit_float(z);
            if (keys_.key_pressed())
                return stop::key;
        }
        return std::nullopt;
    }

    int unmapped_color(const outcome& end) const {
        const int maxiter = image_.maxiter;
        if (end.reason == stop::axis)
            return epsilon_cross_color(end.z);
        if (end.reason == stop::escape)
            return plain_color(coloring_.outside)
                .value_or(escape_point_color(coloring_.outside, end.count, end.z, maxiter));
        if (end.reason == stop::cycle && image_.periodicity_check < 0)
            return cycle_color;
        if (coloring_.inside == inside_coloring::zmag)
            return truncate_or_zero(norm(end.z) * maxiter / 2 + 1);
        return plain_color(coloring_.inside).value_or(maxiter);
    }

    const image_constants& image_;
    coloring_settings coloring_;
    log_colour_table table_;
    std::optional<number> tolerance_; // of the cycle check, when that is on
    pixel_canvas& canvas_;
    orbit_display& orbits_;
    keyboard& keys_;
};

} // namespace

bool fast_path_applies(const user_settings& settings, const image_constants& image) {
    const coloring_settings& coloring = settings.coloring;
    const iteration_settings& iteration = settings.iteration;
    const bool julia = is_julia(image.fractal_type);
    const bool given_start = iteration.use_initorbit == orbit_start::given_point;
    if (settings.program.debug == debug_mode::standard_loop || image.distance_estimator != 0 ||
        coloring.decomp != 0 || coloring.biomorph != -1 || (julia && iteration.finattract != 0))
        return false;

    // The conditions for 29 fraction bits cover the bailout, the inversion and the potential.
    if (image.integer_math)
        return image.fixed_shift == fixed_arithmetic::shift && coloring.inside > inside_coloring::zmag &&
               coloring.outside >= outside_coloring::iter && (julia || !given_start);
    return !given_start &&
           (coloring.inside >= inside_coloring::maxiter || coloring.inside == inside_coloring::zmag ||
            coloring.inside == inside_coloring::epsilon_cross);
}

std::unique_ptr<pixel_routine> make_fast_mandel_pixel(const calculation& calc) {
    if (calc.image.integer_math)
        return std::make_unique<fast_mandel_pixel<fixed_arithmetic>>(calc);
    return std::make_unique<fast_mandel_pixel<float_arithmetic>>(calc);
}

std::optional<int> fp_escape_iterate(complex_double c, complex_double z, int maxiter, int inside_value,
                                     keyboard& keys) {
    long double x = z.x;
    long double y = z.y;
    for (int count = 1; count < maxiter; ++count) {
        const long double next_x = x * x - y * y + c.x;
        y = 2 * x * y + c.y;
        x = next_x;
        if (keys.key_pressed_after(1))
            return std::nullopt;
        if (x * x + y * y >= 4)
            return count;
    }
    return inside_value;
}

} // namespace varquin
