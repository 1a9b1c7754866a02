// The standard pixel loop: everything that happens around a type's orbit.
#pragma once

#include "engine/calculation.h"
#include "engine/log_colour_table.h"

#include <array>

namespace varquin {

class escape_time_pixel final : public pixel_routine {
public:
    // Takes the orbit routine out of the plan.
    escape_time_pixel(const calculation& calc, image_plan& plan);

    std::optional<int> color_of(point pixel) override;

private:
    // What is known about an orbit besides its state.
    struct orbit_notes {
        int cycle_length = -1; // when it was caught in a cycle
        bool attracted = false;
        int axis_color = 0; // epsilon cross

        double min_z_magnitude = 100000; // bof60
        int min_z_iter = 0;              // bof61

        // Distance estimator.
        complex_double derivative{1, 0};
        std::optional<int> first_escape;
        complex_double first_escape_z;
    };

    cycle_check start_cycle_check() const;

    // These return false when a key interrupted the orbit.
    bool run_plain(point pixel, orbit_state& orbit, cycle_check& cycles, orbit_notes& notes);
    bool run_watched(orbit_state& orbit, cycle_check& cycles, orbit_notes& notes);

    bool step_with_derivative(orbit_state& orbit, orbit_notes& notes);
    bool watch(orbit_state& orbit, orbit_notes& notes);

    int outside_color(const orbit_state& orbit, const orbit_notes& notes) const;
    int inside_color(const orbit_state& orbit, const orbit_notes& notes) const;

    image_constants
        image_; // a copy, since the distance estimator raises the bailout in the course of an orbit
    coloring_settings coloring_;
    log_colour_table table_;
    std::unique_ptr<orbit_routine> routine_;
    orbit_state start_;
    orbit_state orbit_; // of the pixel at hand; the routine gives it all its values
    attractor_list attractors_;
    bool color_by_phase_;
    bool needs_watching_;
    bool colors_by_count_; // an escaped orbit's colour is its count, unchanged
    cycle_check first_cycle_check_;
    bool checks_after_neighbour_; // cycles are looked for from where the previous pixel's orbit ended

    // For the star trail. Kept apart from the notes, which every pixel of every colouring has to clear.
    std::array<double, 16> slopes_{};

    double saved_bailout_limit_;
    double dem_delta_ = 0;
    double dem_width_ = 0;
    double dem_too_far_ = 0;

    int period_check_after_ =
        0; // neighbours behave alike, so a pixel starts checking where the last one ended

    pixel_canvas& canvas_;
    orbit_display& orbits_;
    keyboard& keys_;
};

} // namespace varquin
