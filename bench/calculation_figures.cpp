// Calculations in memory, against plain loops: every pixel, with no symmetry, guessing or cycle detection.
#include "figures.h"
#include "fractals/type_table.h"
#include "support/harness.h"

#include <fmt/core.h>
#include <hwy/targets.h>

#include <numbers>

namespace varquin {
namespace {

// Counts the steps from each point of the view. A step changes z, is also given the point and room for the z
// before, and returns false to end the orbit. That room starts at the point times `first_before`.
template <class Step>
timing plain_loop(const std::string& options, Step step, double first_before = 0) {
    // The timing keeps copies of the options and the step, since it runs long after this call has
    // returned. Only the pixel loops are on the clock; making the program, reading the view and
    // allocating the counts come before.
    return [=] {
        const test_program program(options);
        const view_corners view = program.state.settings.view;
        const int maxiter = program.state.settings.iteration.maxiter;
        const auto [width, height] = default_canvas_size;
        // Divides by the gaps between columns, not the columns, so that the first and last fall
        // exactly on the corners: 640 columns have 639 gaps.
        const double dx = (view.corner_xmax - view.corner_xmin) / (width - 1);
        const double dy = (view.corner_ymax - view.corner_ymin) / (height - 1);
        std::vector<int> counts(width * height);
        return seconds_of([&] {
            for (int row = 0; row < height; ++row) {
                for (int col = 0; col < width; ++col) {
                    const complex_double pixel{view.corner_xmin + col * dx, view.corner_ymax - row * dy};
                    complex_double z = pixel;
                    complex_double before = pixel * first_before;
                    // The point itself counts as the first value. An orbit that its first step
                    // ends gets 1, and one that never ends gets `maxiter` after `maxiter` - 1
                    // steps.
                    int count = 1;
                    while (count < maxiter && step(z, pixel, before))
                        ++count;
                    counts[row * width + col] = count;
                }
            }
            // Without this the compiler could drop the loops, as nothing reads the counts.
            benchmark::DoNotOptimize(counts.data());
        });
    };
}

// `norm` is the squared distance from zero, so 4 stands for a radius of 2. As z starts at the
// point and not at zero, the first step already gives the point's square plus the point.
constexpr auto mandel_step = [](complex_double& z, complex_double pixel, complex_double&) {
    z = square(z) + pixel;
    return norm(z) < 4;
};

auto julia_step(complex_double c) {
    return [c](complex_double& z, complex_double, complex_double&) {
        z = square(z) + c;
        return norm(z) < 4;
    };
}

constexpr auto lambda_step = [](complex_double& z, complex_double, complex_double&) {
    z = complex_double{0.85, 0.6} * (z - square(z));
    return norm(z) < 4;
};

// The new value is worked out from the old z and the old `before`; only then does `std::exchange`
// replace z and hand the old one to `before`. Two plain assignments would need a temporary.
constexpr auto manowar_step = [](complex_double& z, complex_double pixel, complex_double& before) {
    before = std::exchange(z, square(z) + before + pixel);
    return norm(z) < 4;
};

constexpr auto phoenix_step = [](complex_double& z, complex_double, complex_double& before) {
    before = std::exchange(z, square(z) + 0.56667 + before * -0.5);
    return norm(z) < 4;
};

// Newton's method for z^3 = 1: z - (z^3 - 1) / 3z^2 is (2z^3 + 1) / 3z^2, and the division by z^2
// is done with its conjugate. The orbit ends once the cube is within about 0.56 of 1, the root of
// 0.314.
constexpr auto newton_step = [](complex_double& z, complex_double, complex_double&) {
    const complex_double slope = square(z);
    const complex_double cube = z * slope;
    if (norm(cube - 1) < 0.1 * std::numbers::pi)
        return false;
    z = (cube * (2.0 / 3) + 1.0 / 3) * conjugate(slope) / norm(slope);
    return true;
};

// For ratios with the plain loop first: 8 s against 1 s is a speed-up of 8. With `slow_down` the
// plain loop has to come second.
goal speed_up(double times) {
    return {goal::at_least, times, "x the plain loop's speed"};
}

goal slow_down(double times) {
    return {goal::at_most, times, "x the plain loop's time"};
}

// One figure for each width of vector that has a goal and that this processor has.
void add_vector_figures(const std::string& name, const std::string& options, const timing& plain) {
    // The goals equal the number of doubles in a vector: 512 / 64 = 8 and 256 / 64 = 4.
    for (const auto& [target, label, times] :
         {std::tuple(HWY_AVX3, "AVX-512", 8), std::tuple(HWY_AVX2, "AVX2", 4)}) {
        // The limit on Highway's targets holds for the whole process, so it is set just for this
        // drawing, and 0 lifts it again for the figures that follow.
        const auto on_target = [options, target = target] {
            hwy::SetSupportedTargetsForTest(target);
            const double seconds = drawing(options)();
            hwy::SetSupportedTargetsForTest(0);
            return seconds;
        };
        if ((hwy::SupportedTargets() & target) != 0)
            add_ratio(name + ", " + label, speed_up(times), plain, on_target);
    }
}

// `c` goes both into the options and into the step, because the plain loop takes only the view and
// `maxiter` from the options.
void add_julia_figures(const std::string& kind, complex_double c) {
    const std::string options = fmt::format(
        "type=julia params={}/{} corners=0/0.8/0/0.6 maxiter=2000 periodicity=no passes=1", c.x, c.y);
    add_vector_figures("`julia` with " + kind, options, plain_loop(options, julia_step(c)));
}

// `type` is pasted into the options as it stands, so it may bring further ones along, as "phoenix
// maxiter=2000" does.
template <class Step>
void add_type_figure(const std::string& type, Step step, double first_before = 0) {
    const std::string options = "type=" + type + " passes=1 symmetry=none periodicity=no";
    add_ratio("`" + type + "`, every pixel", slow_down(1.5), drawing(options),
              plain_loop(options, step, first_before));
}

// One round goes through the whole table. The huge `maxiter` keeps drawings going until the key
// that `longest_wait_for_poll` presses after a quarter of a second.
double longest_wait_of_all_types(benchmark::State& rounds) {
    double longest = 0;
    while (rounds.KeepRunning()) {
        for (const fractal_type_row& row : fractal_type_table) {
            const std::string options = "type=" + std::string(row.name) + " maxiter=100000000 periodicity=no";
            if (row.is_offered())
                longest = std::max(longest, longest_wait_for_poll(options));
        }
    }
    return longest;
}

} // namespace

// Only registers the figures. The shared `plain` is a job, not a result, so each ratio times it
// anew beside its own drawing.
void add_calculation_figures() {
    const timing plain = plain_loop(seahorse, mandel_step);
    for (const std::string passes : {"passes=1", "passes=g", "passes=2"})
        add_vector_figures("Seahorse, `" + passes + "`", seahorse + " " + passes, plain);
    add_julia_figures("long orbits", {-0.12, 0.75});
    add_julia_figures("short orbits", {-0.745, 0.113});
    for (const std::string passes : {"passes=b", "passes=t"})
        add_ratio("Seahorse, `" + passes + "`", speed_up(1), plain, drawing(seahorse + " " + passes));
    add_ratio("The default view, `maxiter=5000`", speed_up(40), plain_loop("maxiter=5000", mandel_step),
              drawing("maxiter=5000"));

    add_ratio("Seahorse through the general pixel loop", slow_down(1.5),
              drawing(seahorse + " passes=1 debug=90"), plain);
    add_type_figure("lambda", lambda_step);
    // The 1 makes the value before the first equal to the point.
    add_type_figure("manowar", manowar_step, 1);
    add_type_figure("phoenix", phoenix_step);
    add_type_figure("phoenix maxiter=2000", phoenix_step);
    add_type_figure("newton", newton_step);
    add_ratio("Seahorse as a formula", slow_down(3), drawing(seahorse_formula + " passes=1"), plain);

    add_growth_figure("Seahorse", [](extent size) { return drawing(seahorse + " passes=1", size)(); });
    add_figure("Longest wait between looks for a key, any type, `maxiter=100000000`",
               {goal::at_most, 50, "ms"}, longest_wait_of_all_types, 1);
}

} // namespace varquin
