/*
 * Finds the cycles that orbits settle into and tells when a point is near one.
 * find_julia_attractors has to run before a pixel loop copies the attractor list and the image
 * constants.
 */
#include "engine/finite_attractors.h"

#include "engine/calculation.h"

#include <algorithm>

namespace varquin {
namespace {

constexpr std::size_t max_attractors = 8;
constexpr int max_period = 10;
// About 0.0055 as a plain distance.
constexpr double attractor_radius = 1.0 / 32768; // a squared distance

std::optional<finite_attractor> settle(orbit_routine& routine, orbit_state orbit,
                                       const image_constants& image, keyboard& keys) {
    // Takes at least 499 steps, however low maxiter is, to let the orbit settle. An escape or a
    // key gives no attractor.
    for (orbit.color_iter = 1; orbit.color_iter < std::max(image.maxiter, 500); ++orbit.color_iter) {
        if (routine.step(orbit, image) || keys.key_pressed_after(1))
            return std::nullopt;
    }
    const complex_double settled = orbit.new_z;
    for (int period = 1; period <= max_period && !routine.step(orbit, image); ++period) {
        // The first return gives the period: back after three steps means 3.
        if (are_close(orbit.new_z, settled, image.closeness))
            return finite_attractor{orbit.new_z, period};
    }
    return std::nullopt;
}

} // namespace

const finite_attractor* attractor_near(const attractor_list& attractors, complex_double z) {
    const auto found = std::ranges::find_if(attractors, [&](const finite_attractor& attractor) {
        return norm(z - attractor.z) < attractor_radius;
    });
    return found == attractors.end() ? nullptr : &*found;
}

void find_julia_attractors(calculation& calc, image_plan& plan, complex_double start) {
    const bool wanted = calc.settings.iteration.finattract != 0 || !plan.attractors.empty();
    if (!wanted || plan.attractors.size() >= max_attractors)
        return;

    orbit_state orbit = plan.start;
    // Both forms are set, so the start holds in either arithmetic.
    orbit.old_z = start;
    orbit.old_z_fixed = to_fixed(start, calc.image.fixed_shift);
    if (const auto attractor = settle(*plan.routine, orbit, calc.image, calc.keys))
        plan.attractors.push_back(*attractor);
    // Cycle checking could otherwise end an orbit as inside before it comes near an attractor.
    if (!plan.attractors.empty())
        calc.image.periodicity_check = 0;
}

} // namespace varquin
