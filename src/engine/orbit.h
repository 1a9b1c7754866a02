// The orbit of one pixel: its state, the tests that end it, and the loop that is compiled around each type's
// step.
#pragma once

#include "engine/image_constants.h"

#include <climits>
#include <cmath>
#include <concepts>
#include <memory>
#include <tuple>
#include <utility>

namespace varquin {

struct orbit_state {
    point pixel;
    int color_iter = 0; // the number of the iteration; a step may replace it by a colour as it ends the orbit

    complex_double old_z;          // before the step
    complex_double new_z;          // after it
    complex_double orbit_constant; // c: the pixel in a Mandelbrot form, the parameter in a Julia form
    double z_magnitude = 0;        // |z|^2 of the value tested last

    // For a type's own use.
    complex_double orbit_temp;
    complex_double cscale_coefficient;

    // A fixed-point step works on these, and keeps `new_z` and `z_magnitude` up to date for the colourings.
    complex_fixed old_z_fixed;
    complex_fixed orbit_constant_fixed;
    complex_fixed cscale_coefficient_fixed;
    bool math_overflow = false;
};

// For copying a state member by member. Plain assignment moves it through memory in wide pieces, each of
// which has to wait for the narrow writes just before it, and that takes longer than a short orbit.
template <class State>
requires std::same_as<std::remove_const_t<State>, orbit_state>
auto members_of(State& orbit) {
    auto& [pixel, iter, old_z, new_z, c, magnitude, temp, scale, z_fixed, c_fixed, scale_fixed, overflow] =
        orbit;
    return std::tie(pixel, iter, old_z.x, old_z.y, new_z.x, new_z.y, c.x, c.y, magnitude, temp.x, temp.y,
                    scale.x, scale.y, z_fixed, c_fixed, scale_fixed, overflow);
}

// The usual end of a step: true when `new_z` has escaped, and otherwise it becomes `old_z`.
inline bool float_bailout(orbit_state& orbit, const image_constants& image) {
    orbit.z_magnitude = norm(orbit.new_z);
    if (orbit.z_magnitude >= image.bailout_limit)
        return true;
    orbit.old_z = orbit.new_z;
    return false;
}

// The same for a fixed-point step that has arrived at `z`. An overflow is an escape.
inline bool int_bailout(complex_fixed z, orbit_state& orbit, const image_constants& image) {
    const int shift = image.fixed_shift;
    const std::int64_t magnitude =
        scale_down(std::int64_t{z.x} * z.x, shift) + scale_down(std::int64_t{z.y} * z.y, shift);
    orbit.new_z = from_fixed(z, shift);
    orbit.z_magnitude = static_cast<double>(magnitude) / image.fixed_one();
    if (std::exchange(orbit.math_overflow, false) || magnitude >= image.bailout_limit_fixed)
        return true;
    orbit.old_z_fixed = z;
    return false;
}

inline bool are_close(complex_double a, complex_double b, double closeness) {
    return std::abs(a.x - b.x) < closeness && std::abs(a.y - b.y) < closeness;
}

// Periodicity checking: saves the orbit's value at ever rarer iterations, and watches for its return.
struct cycle_check {
    static constexpr int never = INT_MAX;

    int period_check_after = never;
    double closeness = 0;
    complex_double saved_z;
    unsigned save_mask = 1;
    int saves_left = 1;
    int saved_iter = 0;

    bool closes_cycle(complex_double z, int iteration) {
        if (iteration <= period_check_after)
            return false;
        if ((iteration & save_mask) != 0)
            return are_close(saved_z, z, closeness);
        saved_z = z;
        saved_iter = iteration;
        if (--saves_left == 0) {
            save_mask = 2 * save_mask + 1;
            saves_left = 4;
        }
        return false;
    }
};

enum class orbit_end { unfinished, escaped, cycle };

// A type's per-pixel set-up and its step.
class orbit_routine {
public:
    virtual ~orbit_routine() = default;

    // Gives the orbit of `orbit.pixel` its starting values.
    virtual void start(orbit_state& orbit, const image_constants& image) = 0;

    // One iteration; true ends the orbit.
    virtual bool step(orbit_state& orbit, const image_constants& image) = 0;

    // Iterates until the orbit ends or `color_iter` reaches `last`.
    virtual orbit_end run(orbit_state& orbit, const image_constants& image, cycle_check& cycles,
                          int last) = 0;

    // `start` and `run` in one call, for the orbit of `pixel` from the state `first`. Most orbits of most
    // types are so short that the calls around them count.
    virtual orbit_end start_and_run(const orbit_state& first, point pixel, orbit_state& orbit,
                                    const image_constants& image, cycle_check& cycles, int last) = 0;
};

// Compiles the loop around two callables of the form (orbit_state&, const image_constants&).
template <class Start, class Step>
std::unique_ptr<orbit_routine> make_orbit_routine(Start start, Step step) {
    class inlined_orbit final : public orbit_routine {
    public:
        inlined_orbit(Start first, Step next) : start_(std::move(first)), step_(std::move(next)) {}

        void start(orbit_state& orbit, const image_constants& image) override { start_(orbit, image); }
        bool step(orbit_state& orbit, const image_constants& image) override { return step_(orbit, image); }

        [[gnu::flatten]] orbit_end run(orbit_state& state, const image_constants& image, cycle_check& cycles,
                                       int last) override {
            // A local copy can live in registers.
            orbit_state orbit;
            members_of(orbit) = members_of(state);
            const orbit_end end = run_local(orbit, image, cycles, last);
            members_of(state) = members_of(orbit);
            return end;
        }

        [[gnu::flatten]] orbit_end start_and_run(const orbit_state& first, point pixel, orbit_state& state,
                                                 const image_constants& image, cycle_check& cycles,
                                                 int last) override {
            orbit_state started;
            members_of(started) = members_of(first);
            started.pixel = pixel;
            start_(started, image);
            // A start may keep its state from living in registers, so the loop has a copy of its own.
            orbit_state orbit;
            members_of(orbit) = members_of(started);
            const orbit_end end = run_local(orbit, image, cycles, last);
            members_of(state) = members_of(orbit);
            return end;
        }

    private:
        orbit_end run_local(orbit_state& orbit, const image_constants& image, cycle_check& cycles, int last) {
            const auto run_to = [&](int stop, auto closes_cycle) {
                while (orbit.color_iter < stop) {
                    ++orbit.color_iter;
                    if (step_(orbit, image)) [[unlikely]]
                        return orbit_end::escaped;
                    if (closes_cycle()) [[unlikely]]
                        return orbit_end::cycle;
                }
                return orbit_end::unfinished;
            };
            // Until cycles are looked for, the loop is nothing but the step.
            const orbit_end end = run_to(std::min(last, cycles.period_check_after), [] { return false; });
            if (end != orbit_end::unfinished)
                return end;
            return run_to(last, [&] { return cycles.closes_cycle(orbit.new_z, orbit.color_iter); });
        }

        Start start_;
        Step step_;
    };
    return std::make_unique<inlined_orbit>(std::move(start), std::move(step));
}

// The same for two plain functions.
template <auto Start, auto Step>
std::unique_ptr<orbit_routine> make_orbit_routine() {
    return make_orbit_routine(
        [](orbit_state& orbit, const image_constants& image) { Start(orbit, image); },
        [](orbit_state& orbit, const image_constants& image) { return Step(orbit, image); });
}

} // namespace varquin
