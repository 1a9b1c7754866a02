#include "fractals/lyapunov.h"

#include "engine/random_numbers.h"
#include "fractals/population.h"

#include <algorithm>
#include <bit>

namespace varquin {
namespace {

// Stored images keep the behaviour of the release that made them.
constexpr int last_release_with_rates_exchanged = 1731;
constexpr int last_release_with_one_pass_only = 1730;

// Which of the pixel's coordinates is the rate at each step.
using rate_sequence = std::vector<double complex_double::*>;

// A 1, the binary digits of the order, and a 0, where 1 stands for y and 0 for x.
rate_sequence sequence_of(std::uint32_t order, bool exchanged) {
    const auto rate_for = [&](bool digit) {
        return digit != exchanged ? &complex_double::y : &complex_double::x;
    };
    rate_sequence sequence = {rate_for(true)};
    for (int bit = static_cast<int>(std::bit_width(order)) - 1; bit >= 0; --bit)
        sequence.push_back(rate_for(order >> bit & 1));
    sequence.push_back(rate_for(false));
    return sequence;
}

int inside_color_for(const user_settings& settings) {
    const std::optional<int> inside = plain_color(settings.coloring.inside);
    return inside == 1 && settings.options.release <= last_release_with_one_pass_only ? 0
                                                                                      : inside.value_or(1);
}

class lyapunov_pixel final : public pixel_routine {
public:
    explicit lyapunov_pixel(const calculation& calc)
        : image_(calc.image), keys_(calc.keys),
          sequence_(sequence_of(static_cast<std::uint32_t>(saturate<std::int64_t>(image_.complex_param1.x)),
                                calc.settings.options.release <= last_release_with_rates_exchanged)),
          filter_cycles_(image_.int_exponent != 0 ? image_.int_exponent : image_.maxiter / 2),
          inside_(inside_color_for(calc.settings)), linear_colors_(calc.settings.coloring.logmap != 0) {}

    std::optional<int> color_of(point pixel) override {
        seed_population();
        const std::optional<double> exponent = lyapunov_exponent(image_.pixel_point(pixel));
        if (keys_.key_pressed_after(1) || keys_.peek_key() != no_key)
            return std::nullopt;
        if (!exponent || !(*exponent <= 0))
            return inside_ & image_.color_mask();
        const double stability = linear_colors_ ? -*exponent : 1 - std::exp(*exponent);
        return std::min(saturate(stability * image_.color_mask()), image_.color_mask() - 1) + 1;
    }

private:
    // The seed 1 asks for a random population, and 0 for that of the pixel before while it is of any use.
    void seed_population() {
        const double seed = image_.complex_param1.y;
        if (seed != 0 && seed != 1)
            population_ = seed;
        else if (seed == 1 || population_escaped(population_) || population_ == 0 || population_ == 1)
            population_ = (1.0 + random_15_bits()) / 32769;
    }

    // Runs through the sequence once, for as long as `after_step` agrees. False too after an escape or a key.
    template <class AfterStep>
    bool run_sequence(complex_double rates, AfterStep after_step) {
        for (const auto coordinate : sequence_) {
            population_ = logistic_map(rates.*coordinate, population_);
            if (population_escaped(population_) || !after_step(rates.*coordinate))
                return false;
        }
        return !keys_.key_pressed_after(static_cast<int>(sequence_.size()));
    }

    // The mean logarithm of the map's derivative along the orbit, when it has one.
    std::optional<double> lyapunov_exponent(complex_double rates) {
        for (int cycle = 0; cycle < filter_cycles_; ++cycle) {
            if (!run_sequence(rates, [](double) { return true; }))
                return std::nullopt;
        }

        // One logarithm of the product serves, if powers of e are moved out of it to keep it in range.
        constexpr double e_to_10 = 22026.4657948;
        constexpr double e_to_minus_10 = 4.53999297625e-05;
        double product = 1;
        double moved_out = 0;
        const auto multiply_by_derivative = [&](double rate) {
            product *= std::abs(rate - 2 * rate * population_);
            return product > 0 && std::isfinite(product);
        };
        const int cycles = image_.maxiter / 2;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            if (!run_sequence(rates, multiply_by_derivative))
                return std::nullopt;
            for (; product > e_to_10; moved_out += 10)
                product *= e_to_minus_10;
            for (; product < e_to_minus_10; moved_out -= 10)
                product *= e_to_10;
        }
        return (std::log(product) + moved_out) / (cycles * static_cast<double>(sequence_.size()));
    }

    const image_constants& image_;
    keyboard& keys_;
    rate_sequence sequence_;
    int filter_cycles_;
    int inside_; // the colour of chaos
    bool linear_colors_;
    double population_ = 0;
};

} // namespace

image_plan lyapunov_setup(calculation& calc) {
    if (calc.settings.options.release <= last_release_with_one_pass_only)
        calc.image.calc_mode = scan_mode::one_pass;
    return {.pixels = std::make_unique<lyapunov_pixel>(calc)};
}

} // namespace varquin
