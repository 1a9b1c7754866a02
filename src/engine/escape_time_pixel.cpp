/*
 * Colours one pixel by running its orbit and reading how it ended. color_of takes a plain run when
 * only the end matters, and a watched run, one step at a time, when the distance estimator,
 * attractors, the orbit display or certain inside colourings need the points along the way. A
 * completed run sets the count to maxiter unless the orbit escaped or was stopped by a watcher,
 * and color_of tells inside from outside by that. Two things carry over from pixel to pixel: the
 * count from which cycles are looked for, and the bailout limit, which must be put back before
 * each orbit.
 */
#include "engine/escape_time_pixel.h"

#include "engine/colorings.h"
#include "settings/view.h"

#include <algorithm>
#include <cmath>

namespace varquin {
namespace {

// The distance estimate is good only for an orbit that has gone at least this far.
constexpr double dem_bailout = 535.5;

// These colourings record or test points along the way, so their orbits cannot take the plain run.
bool watches_every_step(inside_coloring inside) {
    using enum inside_coloring;
    return inside == bof60 || inside == bof61 || inside == epsilon_cross || inside == star_trail;
}

// What is the same for every pixel: all but where the previous pixel says that checking starts.
cycle_check first_cycle_check(const image_constants& image, inside_coloring inside) {
    cycle_check cycles;
    cycles.closeness = image.closeness;
    if (image.use_initorbit == orbit_start::given_point)
        cycles.saved_z = image.initial_orbit_point;
    // With a limit of 150, checking starts after count 120. The product is taken in 64 bits, since
    // four times a large limit can overflow an int.
    if (image.periodicity_check != 0 && inside == inside_coloring::period) {
        // Only an orbit that has had time to settle shows its true period.
        cycles.period_check_after = narrow(std::int64_t{image.maxiter} * 4 / 5);
        cycles.save_mask = 16;
    }
    return cycles;
}

} // namespace

// The order of the members matters: the table is built from the copied colouring and image, and
// the flags read the table and the attractor list, so those have to be declared first. The plan
// gives up its routine here.
escape_time_pixel::escape_time_pixel(const calculation& calc, image_plan& plan)
    : image_(calc.image), coloring_(calc.settings.coloring),
      table_(coloring_, image_.maxiter, image_.num_colors), routine_(std::move(plan.routine)),
      start_(plan.start), attractors_(plan.attractors),
      color_by_phase_(calc.settings.iteration.finattract < 0),
      needs_watching_(image_.distance_estimator != 0 || !attractors_.empty() ||
                      watches_every_step(coloring_.inside)),
      colors_by_count_(image_.distance_estimator == 0 && coloring_.decomp <= 0 && coloring_.biomorph == -1 &&
                       !uses_escape_point(coloring_.outside) && !plain_color(coloring_.outside) &&
                       table_.leaves_counts()),
      first_cycle_check_(first_cycle_check(image_, coloring_.inside)),
      checks_after_neighbour_(image_.periodicity_check != 0 && coloring_.inside != inside_coloring::zmag &&
                              coloring_.inside != inside_coloring::star_trail &&
                              coloring_.inside != inside_coloring::period),
      saved_bailout_limit_(image_.bailout_limit), canvas_(calc.canvas), orbits_(calc.orbits),
      keys_(calc.keys) {
    if (image_.distance_estimator == 0)
        return;
    const view_corners& view = image_.corners;
    const double width = coloring_.distest_width != 0 ? coloring_.distest_width : default_distest_width;
    // A squared distance, to match the squared estimate in outside_color. The width is a
    // percentage of the larger grid step: 50 gives a quarter of that step's square.
    dem_delta_ = std::max(norm(image_.grid.column_step), norm(image_.grid.row_step)) * width * width / 10000;

    const complex_double diagonal = bottom_right(view) - top_left(view);
    // Divides the estimate into colour bands in outside_color, for an estimator above 1. A larger
    // estimator makes the bands narrower.
    dem_width_ = (std::hypot(diagonal.x, down(view).x) * image_.image_height / image_.image_width +
                  std::hypot(diagonal.y, across(view).y)) /
                 image_.distance_estimator;

    // The estimate solved for the squared derivative at |z| = far. Beyond this value, a point
    // between |z| = 1 and far is estimated closer than dem_delta_, so step_with_derivative need
    // not go on.
    const double far = std::max(saved_bailout_limit_, dem_bailout) + 3;
    dem_too_far_ = 4 * far * far * std::log(far) * std::log(far) / dem_delta_;

    // With 1, the other pixels keep the colour that the user's bailout gives them.
    if (image_.distance_estimator != 1 || image_.num_colors <= 2)
        saved_bailout_limit_ = std::max(saved_bailout_limit_, dem_bailout);
}

std::optional<int> escape_time_pixel::color_of(point pixel) {
    // The previous orbit may have left the limit raised to dem_bailout.
    image_.bailout_limit = saved_bailout_limit_;
    cycle_check cycles = start_cycle_check();
    orbit_notes notes;
    orbit_state& orbit = orbit_;
    // The watched run is given a started state, while the plain run has the routine start and run
    // in one call.
    if (needs_watching_ || orbits_.switched_on) {
        orbit = start_;
        orbit.pixel = pixel;
        routine_->start(orbit, image_);
        if (!run_watched(orbit, cycles, notes))
            return std::nullopt;
    } else if (!run_plain(pixel, orbit, cycles, notes)) {
        return std::nullopt;
    }

    iterations_done = orbit.color_iter;
    // Epsilon cross stops the orbit below maxiter, yet its colour is an inside one. Returning here
    // also leaves the next pixel's start of checking as it was.
    if (notes.axis_color != 0)
        return fold_color(inside_color(orbit, notes), image_.num_colors);

    const bool inside = orbit.color_iter >= image_.maxiter;
    // After an inside orbit the next pixel checks for cycles from the beginning; after an escape
    // at 40 it waits until 50.
    period_check_after_ = inside ? 0 : narrow(std::int64_t{orbit.color_iter} + 10);
    // A count of 0 is coloured as 1, while iterations_done keeps the 0.
    if (orbit.color_iter == 0)
        orbit.color_iter = 1;

    int color = 0;
    // Here the colour is just the count, so neither outside_color nor the table is needed.
    if (colors_by_count_ && !inside && !image_.potential_active) {
        color = orbit.color_iter;
    } else if (image_.potential_active) {
        // Potential takes precedence over both colourings, and applies to inside orbits too.
        const int height = continuous_potential(norm(orbit.new_z), orbit.color_iter, coloring_, image_);
        color = table_(potential_color(height, pixel, canvas_));
    } else {
        color = inside ? inside_color(orbit, notes) : outside_color(orbit, notes);
    }
    return fold_color(color, image_.num_colors);
}

cycle_check escape_time_pixel::start_cycle_check() const {
    cycle_check cycles = first_cycle_check_;
    // A reset starts checking at 250, whatever the previous pixel did. Colourings excluded from
    // this keep the start set by first_cycle_check.
    if (checks_after_neighbour_)
        cycles.period_check_after = reset_periodicity ? 250 : period_check_after_;
    return cycles;
}

// Runs the orbit in stretches, so that a key is noticed during a long one. An orbit caught in a
// cycle, or still unfinished at the last count, gets the count maxiter: with maxiter 150 the run
// stops at 149 and the count becomes 150.
bool escape_time_pixel::run_plain(point pixel, orbit_state& orbit, cycle_check& cycles, orbit_notes& notes) {
    const int last = image_.maxiter - 1;
    // Runs a stretch of iterations from the count `from`, and counts the work. Nothing after a key.
    const auto run_from = [&](int from, auto run) -> std::optional<orbit_end> {
        const int steps =
            narrow(std::min<std::int64_t>(std::int64_t{last} - from, keyboard::work_between_polls));
        const orbit_end end = run(from + steps);
        // A step may have put a colour in place of the count.
        const std::int64_t work = std::min<std::int64_t>(std::int64_t{orbit.color_iter} - from, steps);
        // At least one unit of work is charged, even when the count fell below where the stretch
        // began.
        if (keys_.key_pressed_after(narrow(std::max<std::int64_t>(work, 1))))
            return std::nullopt;
        return end;
    };
    // All but the longest orbits end within the first stretch, which counts from the count of the first
    // state, before the start has perhaps lowered it.
    std::optional<orbit_end> end = run_from(start_.color_iter, [&](int stop) {
        return routine_->start_and_run(start_, pixel, orbit, image_, cycles, stop);
    });
    // Later stretches go on from the present state and do not start it again.
    while (end == orbit_end::unfinished && orbit.color_iter < last)
        end =
            run_from(orbit.color_iter, [&](int stop) { return routine_->run(orbit, image_, cycles, stop); });
    if (!end)
        return false;
    // The length has to be taken before the count is overwritten below.
    if (end == orbit_end::cycle)
        notes.cycle_length = orbit.color_iter - cycles.saved_iter;
    if (end != orbit_end::escaped)
        orbit.color_iter = image_.maxiter;
    return true;
}

// Lets watch see each point that has not already ended the orbit. A cycle or the iteration limit
// leaves `ended` false, which makes the count maxiter. A key waiting at the end discards the
// result, even if the orbit was over.
bool escape_time_pixel::run_watched(orbit_state& orbit, cycle_check& cycles, orbit_notes& notes) {
    const bool ignores_escape = coloring_.inside == inside_coloring::star_trail;
    // A short orbit would otherwise be coloured with slopes of an earlier pixel.
    if (ignores_escape)
        slopes_.fill(0);
    bool ended = false;
    for (int iteration = orbit.color_iter + 1; !ended && iteration < image_.maxiter; ++iteration) {
        orbit.color_iter = iteration;
        // The star trail goes on past an escape to collect its slopes, except under the distance
        // estimator, where an escape can still end it.
        ended = image_.distance_estimator != 0 ? step_with_derivative(orbit, notes)
                                               : routine_->step(orbit, image_) && !ignores_escape;
        if (!ended && orbits_.switched_on)
            orbits_.plot_orbit_float(orbit.new_z);
        ended = ended || watch(orbit, notes);
        if (!ended && cycles.closes_cycle(orbit.new_z, iteration)) {
            notes.cycle_length = iteration - cycles.saved_iter;
            break;
        }
        if (orbits_.switched_on ? keys_.key_pressed() : keys_.key_pressed_after(1))
            break;
    }
    orbits_.scrub_orbit();
    if (!ended)
        orbit.color_iter = image_.maxiter;
    return keys_.peek_key() == no_key;
}

// A step that also carries dz/dc along. After its first escape the orbit runs on to `dem_bailout`.
bool escape_time_pixel::step_with_derivative(orbit_state& orbit, orbit_notes& notes) {
    // The derivative of z^2 + c with respect to c needs the point before the step, so this has to
    // come before the call of step.
    notes.derivative = orbit.old_z * notes.derivative * 2 + 1;
    if (norm(notes.derivative) > dem_too_far_)
        return true;
    if (!routine_->step(orbit, image_))
        return false;

    if (!notes.first_escape) {
        notes.first_escape = orbit.color_iter;
        notes.first_escape_z = orbit.new_z;
    }
    // With a limit of 4, a first escape at |z|^2 = 20 raises the limit to 535.5 and the orbit goes
    // on. It ends at once when the limit or the point is already that far out, or when the
    // magnitude is 0.
    if (image_.bailout_limit >= dem_bailout || orbit.z_magnitude >= dem_bailout || orbit.z_magnitude == 0)
        return true;
    image_.bailout_limit = dem_bailout;
    // The next step and the next derivative both start from old_z.
    orbit.old_z = orbit.new_z;
    return false;
}

// Notes what the colourings want to know about the new point. True ends the orbit.
bool escape_time_pixel::watch(orbit_state& orbit, orbit_notes& notes) {
    const complex_double z = orbit.new_z;
    switch (coloring_.inside) {
    case inside_coloring::star_trail:
        // Counts 1 to 15 go to slots 0 to 14. The small term avoids a division by zero when x is
        // 0.
        if (orbit.color_iter >= 1 && orbit.color_iter < std::ssize(slopes_))
            slopes_[orbit.color_iter - 1] = z.y / (z.x + 1e-6);
        break;
    case inside_coloring::epsilon_cross:
        notes.axis_color = epsilon_cross_color(z);
        if (notes.axis_color != 0)
            return true;
        break;
    case inside_coloring::bof60:
    case inside_coloring::bof61:
        // A magnitude of 0 is worked out afresh, since the comparison below depends on it.
        if (orbit.z_magnitude == 0)
            orbit.z_magnitude = norm(z);
        // Of equally near points the earliest wins. A minimum at count 6 is noted as 7.
        if (orbit.z_magnitude < notes.min_z_magnitude) {
            notes.min_z_magnitude = orbit.z_magnitude;
            notes.min_z_iter = orbit.color_iter + 1;
        }
        break;
    default: break;
    }

    const finite_attractor* attractor = attractor_near(attractors_, z);
    // The phase takes the place of the count: caught at 47 by a cycle of period 3, the orbit gets
    // 47 % 3 + 1 = 3.
    if (attractor && color_by_phase_)
        orbit.color_iter = orbit.color_iter % attractor->period + 1;
    notes.attracted = attractor != nullptr;
    return notes.attracted;
}

// The distance estimator decides first and may return at once. Otherwise decomposition, or failing
// that a biomorph, can replace the colour, and a plain outside colour overrides both unless an
// attractor caught the orbit.
int escape_time_pixel::outside_color(const orbit_state& orbit, const orbit_notes& notes) const {
    complex_double z = orbit.new_z;
    int color = escape_point_color(coloring_.outside, orbit.color_iter, z, image_.maxiter);

    if (const int estimator = image_.distance_estimator; estimator != 0) {
        const double logarithm = std::log(norm(z));
        const double distance = logarithm * logarithm * norm(z) / norm(notes.derivative); // squared
        // Close to the set, a positive estimator gives the inside colour and a negative one its
        // own size, so -5 gives colour 5.
        if (distance < dem_delta_)
            return estimator > 0 ? inside_color(orbit, notes) : narrow(-std::int64_t{estimator});
        if (image_.num_colors == 2)
            return plain_color(coloring_.inside) == 0 ? 1 : 0;
        if (estimator > 1)
            return truncate_or_zero(std::sqrt(distance / dem_width_ + 1));
        // Goes back to the point where the user's bailout was passed, since the orbit has run on
        // from there.
        if (estimator == 1 && notes.first_escape) {
            color = *notes.first_escape;
            z = notes.first_escape_z;
        }
    }

    const bool near_an_axis = std::abs(z.x) < image_.bailout_root || std::abs(z.y) < image_.bailout_root;
    if (coloring_.decomp > 0)
        color = decomposition_color(z, coloring_.decomp, image_.num_colors);
    else if (coloring_.biomorph != -1 && near_an_axis)
        color = coloring_.biomorph;

    const std::optional<int> outside = plain_color(coloring_.outside);
    return outside && !notes.attracted ? *outside : table_(color);
}

// A cycle length of -1 means that no cycle was caught. A negative periodicity_check shows caught
// orbits in cycle_color, ahead of even a plain inside colour.
int escape_time_pixel::inside_color(const orbit_state& orbit, const orbit_notes& notes) const {
    const bool in_cycle = notes.cycle_length >= 0;
    if (in_cycle && image_.periodicity_check < 0)
        return cycle_color;
    if (const std::optional<int> color = plain_color(coloring_.inside))
        return *color;

    const int maxiter = image_.maxiter;
    switch (coloring_.inside) {
    // With maxiter 150 and |z|^2 = 0.5 this is 0.5 * 75 + 1 = 38.5, cut to 38.
    case inside_coloring::zmag: return table_(truncate_or_zero(norm(orbit.new_z) * (maxiter >> 1) + 1));
    case inside_coloring::bof60: return table_(truncate_or_zero(std::sqrt(notes.min_z_magnitude) * 75));
    case inside_coloring::bof61: return table_(notes.min_z_iter);
    case inside_coloring::epsilon_cross: return table_(notes.axis_color != 0 ? notes.axis_color : maxiter);
    case inside_coloring::period: return table_(in_cycle ? notes.cycle_length : maxiter);
    case inside_coloring::star_trail:
        // The first later point that lies in the direction of the first.
        for (int i = 1; i < std::ssize(slopes_); ++i) {
            // Slopes less than 0.05 apart count as the same direction, and the index of the match
            // is looked up as the colour.
            if (std::abs(slopes_[0] - slopes_[i]) < 0.05)
                return table_(i);
        }
        return table_(0);
    default: return table_(maxiter);
    }
}

} // namespace varquin
