/*
 * Draws z' = z^2 + c with an orbit of its own instead of a routine from the plan.
 * fast_path_applies tells whether the image can be drawn this way, and make_fast_mandel_pixel
 * picks the arithmetic. For one pixel, start_orbit makes the state, advance carries it on between
 * key polls, and color_for turns its end into a colour. In floating point, compute_ahead can
 * finish many pixels together and store their colours for color_of to hand out later.
 * fp_escape_iterate stands apart and shares none of this state.
 */
#include "engine/fast_path.h"

#include "engine/colorings.h"
#include "engine/log_colour_table.h"
#include "engine/vector_orbits.h"

#include <cmath>
#include <vector>

namespace varquin {
namespace {

bool is_julia(fractal_id type) {
    return type == fractal_id::julia || type == fractal_id::julia_float;
}

// The pixel loop for one arithmetic. It refers to the image constants and does not copy them, so
// the calculation has to outlive it. The limits and the table are made once, in the constructor,
// and do not follow later changes to the bailout or maxiter.
template <class Arithmetic>
class fast_mandel_pixel final : public pixel_routine {
public:
    explicit fast_mandel_pixel(const calculation& calc)
        : image_(calc.image), coloring_(calc.settings.coloring),
          table_(coloring_, image_.maxiter, image_.num_colors), canvas_(calc.canvas), orbits_(calc.orbits),
          keys_(calc.keys) {
        // The last count is one below maxiter: 150 gives 149, while 0 gives 0. The tolerance stays
        // negative unless cycles are to be looked for.
        limit_ = {.bailout = image_.integer_math ? image_.bailout_limit_fixed
                                                 : static_cast<number>(image_.bailout_limit),
                  .tolerance = -1,
                  .last_count = std::max(image_.maxiter, 1) - 1};
        // zmag is coloured by the point where the orbit stops, so stopping early in a cycle would
        // change the picture.
        if (image_.periodicity_check != 0 && coloring_.inside != inside_coloring::zmag) {
            // Far tighter than the standard loop's, since checking starts at once for every pixel.
            const double halvings = 10 + std::abs(static_cast<double>(image_.periodicity_check));
            // A periodicity_check of 1 or -1 makes 11 halvings, which is 1/2048 of the smallest
            // pixel step.
            limit_.tolerance = Arithmetic::from(image_.min_step * std::exp2(-halvings));
        }
    }

    // A colour stored by compute_ahead is used when there is one; otherwise the orbit runs now. A
    // key that is waiting at the end discards the result.
    std::optional<int> color_of(point pixel) override {
        if (!colors_ahead_.empty() && color_ahead(pixel) != not_computed)
            return color_ahead(pixel);

        orbit_type orbit = start_orbit(pixel);
        if (is_watched())
            run_watched(orbit);
        while (orbit.goes_on(limit_) && keys_.peek_key() == no_key) {
            const int from = orbit.count;
            orbit.advance(keyboard::work_between_polls, limit_);
            keys_.key_pressed_after(orbit.count - from);
        }
        return keys_.peek_key() == no_key ? std::optional(color_for(orbit, pixel)) : std::nullopt;
    }

    // Watched orbits have to be seen step by step, and only the floating-point orbit can be
    // batched.
    bool computes_ahead() const override { return std::is_same_v<orbit_type, float_orbit> && !is_watched(); }

    void compute_ahead(std::span<const point> pixels) override {
        if constexpr (std::is_same_v<orbit_type, float_orbit>) {
            // The first call fills the array with the mark. At an unchanged size, later calls
            // leave the stored colours alone.
            colors_ahead_.resize(static_cast<std::size_t>(image_.image_width) * image_.image_height,
                                 not_computed);
            batch_.clear();
            for (const point pixel : pixels)
                batch_.push_back(start_orbit(pixel));
            finish_orbits(batch_, limit_, keys_);
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                // An orbit that a key left unfinished keeps its mark, so color_of runs it again
                // from the start.
                if (!batch_[i].goes_on(limit_))
                    color_ahead(pixels[i]) = static_cast<std::int16_t>(color_for(batch_[i], pixels[i]));
            }
        }
    }

private:
    using orbit_type = quadratic_orbit<Arithmetic>;
    using number = typename Arithmetic::number;

    // Free to serve as a mark, because fold_color does not return a negative colour.
    static constexpr std::int16_t not_computed = -1;

    std::int16_t& color_ahead(point pixel) {
        return colors_ahead_[static_cast<std::size_t>(pixel.y) * image_.image_width + pixel.x];
    }

    bool is_watched() const {
        return orbits_.switched_on || coloring_.inside == inside_coloring::epsilon_cross;
    }

    // A Julia orbit starts at the pixel and takes c from the parameter. A Mandelbrot orbit takes c
    // from the pixel and starts at c plus the parameter, which for a parameter of 0 is already the
    // point after one step from 0. The counts -1 and 0 make up for that step.
    orbit_type start_orbit(point pixel) const {
        const complex_double at = image_.pixel_point(pixel);
        const number x = Arithmetic::from(at.x);
        const number y = Arithmetic::from(at.y);
        const number px = Arithmetic::from(image_.complex_param1.x);
        const number py = Arithmetic::from(image_.complex_param1.y);
        return is_julia(image_.fractal_type) ? orbit_type{x, y, px, py, -1}
                                             : orbit_type{x + px, y + py, x, y, 0};
    }

    int axis_color(const orbit_type& orbit) const {
        return coloring_.inside == inside_coloring::epsilon_cross ? epsilon_cross_color(orbit.z()) : 0;
    }

    // One step at a time. A point near an axis ends the orbit as an escape does.
    void run_watched(orbit_type& orbit) {
        while (orbit.goes_on(limit_) &&
               !(orbits_.switched_on ? keys_.key_pressed() : keys_.key_pressed_after(1))) {
            orbit.advance(1, limit_);
            // Marked as escaped, the orbit goes to outside_color, which asks for the axis colour
            // first.
            if (axis_color(orbit) != 0)
                orbit.end = orbit_end::escaped;
            else if (orbits_.switched_on)
                orbits_.plot_orbit_float(orbit.z());
        }
        orbits_.scrub_orbit();
    }

    // Sets iterations_done along with the colour: maxiter for an orbit that did not escape, and at
    // least 1 for one that did.
    int color_for(const orbit_type& orbit, point pixel) {
        const bool inside = orbit.end != orbit_end::escaped;
        iterations_done = inside ? image_.maxiter : std::max(orbit.count, 1);
        int color = inside ? inside_color(orbit) : outside_color(orbit);
        if (image_.potential_active) {
            const int height = continuous_potential(norm(orbit.z()), iterations_done, coloring_, image_);
            color = potential_color(height, pixel, canvas_);
        }
        // An inside colour goes through the table only when it equals maxiter and the inside is
        // not a plain colour. Other values, such as most of those from zmag, go straight to
        // fold_color.
        if (!inside || (!plain_color(coloring_.inside) && color == image_.maxiter))
            color = table_(color);
        return fold_color(color, image_.num_colors);
    }

    int outside_color(const orbit_type& orbit) const {
        if (const int color = axis_color(orbit); color != 0)
            return color;
        if (uses_escape_point(coloring_.outside))
            return escape_point_color(coloring_.outside, orbit.count, orbit.z(), image_.maxiter);
        return plain_color(coloring_.outside).value_or(orbit.count);
    }

    int inside_color(const orbit_type& orbit) const {
        if (orbit.end == orbit_end::cycle && image_.periodicity_check < 0)
            return cycle_color;
        // With maxiter 200 and |z|^2 = 0.25 this gives 0.25 * 200 / 2 + 1 = 26.
        if (coloring_.inside == inside_coloring::zmag)
            return truncate_or_zero(norm(orbit.z()) * image_.maxiter / 2 + 1);
        return plain_color(coloring_.inside).value_or(image_.maxiter);
    }

    const image_constants& image_;
    coloring_settings coloring_;
    log_colour_table table_;
    typename orbit_type::limits limit_;
    std::vector<orbit_type> batch_;
    std::vector<std::int16_t> colors_ahead_; // for every pixel of the image, once any was computed ahead
    pixel_canvas& canvas_;
    orbit_display& orbits_;
    keyboard& keys_;
};

} // namespace

// Turns down images that need the derivative, decomposition, a biomorph or, for Julia sets,
// attractors. A given starting point rules out floating point altogether, but in fixed point only
// the Mandelbrot set, since a Julia orbit starts at its pixel.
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

// The test comes after each step, so the starting z itself is not tested. With c = 1 and z = 0 the
// points are 1 and 2, and the result is 2. A maxiter of 1 or less gives inside_value without a
// step.
std::optional<int> fp_escape_iterate(complex_double c, complex_double z, int maxiter, int inside_value,
                                     keyboard& keys) {
    long double x = z.x;
    long double y = z.y;
    for (int count = 1; count < maxiter; ++count) {
        const long double next_x = x * x - y * y + c.x;
        // This still needs the old x, so x is replaced only afterwards.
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
