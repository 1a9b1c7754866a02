/*
 * Takes one calculation from its start until it is finished, refused or interrupted. The kind in
 * the type's row decides who draws: the type itself, or a list of rectangles that the scans work
 * off one after another. Control runs from the saved progress through the type's set-up to the
 * scan loop, and the outcome comes back as a status. Rectangles still undone when a key is seen
 * are packed into the progress record, from which the next run takes them.
 */
#include "engine/calculate_image.h"

#include "engine/escape_time_pixel.h"
#include "engine/scans.h"
#include "engine/timing.h"

#include <utility>

namespace varquin {
namespace {

// Lets the key "O" switch the orbit display on and off for as long as it lives.
class orbit_key {
public:
    // The handler holds a reference to the display, so it must not outlive it. The destructor
    // removes it without bringing back a handler that was there before.
    orbit_key(keyboard& keys, orbit_display& orbits) : keys_(keys) {
        keys.shortcut = [&orbits](keysym key) {
            orbits.switched_on ^= key == 'O';
            return key == 'O';
        };
    }
    ~orbit_key() { keys_.shortcut = nullptr; }
    orbit_key(const orbit_key&) = delete;
    orbit_key& operator=(const orbit_key&) = delete;

private:
    keyboard& keys_;
};

// The type's choices for the image, ready for the scans.
struct scan_plan {
    std::unique_ptr<pixel_routine> pixels;
    symmetry_code symmetry;
    basin_coloring basins;
};

// Nothing when the type has found that it cannot draw.
std::optional<scan_plan> set_up(calculation& calc) {
    image_plan plan = calc.row.routines.image_setup_routine(calc);
    if (plan.formula_abort)
        return std::nullopt;
    calc.image.remake_closeness();
    if (!plan.pixels)
        plan.pixels = std::make_unique<escape_time_pixel>(calc, plan);
    return scan_plan{std::move(plan.pixels), symmetry_in_force(plan.calc_symmetry, calc.settings, calc.image),
                     plan.basins};
}

std::optional<std::string_view> tracing_refusal(const coloring_settings& coloring, int num_colors) {
    if (plain_color(coloring.inside) == 0 || plain_color(coloring.outside) == 0)
        return "Boundary tracing cannot be used with inside=0 or outside=0.";
    if (num_colors < 16)
        return "Boundary tracing cannot be used with < 16 colors.";
    return std::nullopt;
}

work_list whole_image_list(const image_constants& image) {
    return {{new_work(0, image.image_width - 1, 0, image.image_height - 1)}};
}

// "logmap" 2 and -2 ask for the smallest count on the border of the image. False when a key interrupted that.
bool find_automatic_logmap(calculation& calc, const scan_plan& plan) {
    work_list pending = whole_image_list(calc.image);
    const work_area area = select_symmetry_plot(plan.symmetry, pending.take_first(), pending, calc.image);
    entry_scan scan(calc, area, *plan.pixels, pending);
    const std::optional<int> smallest = scan_edges(scan);
    int& logmap = calc.settings.coloring.logmap;
    if (smallest)
        logmap = logmap / 2 * std::max(*smallest, 1);
    return smallest.has_value();
}

// The list must hold an entry. The scan works on the caller's list, and an interrupted scan has to
// leave its unfinished part there, as run_work_list takes an empty list to mean a complete image.
void scan_entry(calculation& calc, const scan_plan& plan, work_list& pending) {
    const work_area area =
        select_symmetry_plot(plan.symmetry, pending.take_first(), pending, calc.image, plan.basins);
    calc.progress.work = area.work;
    calc.progress.calc_symmetry =
        area.mirror == mirroring::none ? symmetry_code::x_axis : symmetry_code::none;

    entry_scan scan(calc, area, *plan.pixels, pending);
    switch (calc.image.calc_mode) {
    case scan_mode::solid_guessing: return solid_guess_scan(scan);
    case scan_mode::boundary_tracing: return boundary_trace_pass(scan);
    case scan_mode::tesseral: return tesseral_scan(scan);
    default: return one_or_two_pass_scan(scan, calc.image.calc_mode == scan_mode::two_pass);
    }
}

image_status run_work_list(calculation& calc, bool resuming) {
    const orbit_key orbit_switch(calc.keys, calc.orbits);
    const image_constants& image = calc.image;
    const coloring_settings& coloring = calc.settings.coloring;
    std::optional<scan_plan> plan = set_up(calc);
    if (!plan)
        return image_status::no_image;

    if (image.calc_mode == scan_mode::boundary_tracing) {
        if (const auto refusal = tracing_refusal(coloring, image.num_colors)) {
            calc.user.show_message(message_kind::notice, *refusal);
            return image_status::parameters_changed;
        }
    }

    std::optional<work_list> saved;
    if (resuming) {
        // Data that does not give a list for this window size and scan mode yields nothing. The
        // canvas is then cleared and the run begins again with the whole image.
        saved =
            work_list::from_resume_data(calc.resume_data, calc.canvas.view_window().size(), image.calc_mode);
        if (!saved)
            calc.canvas.clear_image();
    }
    if (image.potential_active && coloring.potential_16bit)
        calc.canvas.start_16bit_values();
    // A continued image must not search again: with a smallest count of 2 the earlier run left
    // logmap at 2 / 2 * 2 = 2, which looks just like a fresh request.
    if (!saved && (coloring.logmap == 2 || coloring.logmap == -2)) {
        if (!find_automatic_logmap(calc, *plan))
            return image_status::parameters_changed;
        // The first plan was made with the request still in logmap, so it is made again with the
        // count that was found.
        plan = set_up(calc);
        if (!plan)
            return image_status::no_image;
    }

    work_list pending = saved.value_or(whole_image_list(image));
    while (!pending.entries.empty() && calc.keys.peek_key() == no_key)
        scan_entry(calc, *plan, pending);
    if (pending.entries.empty())
        return image_status::complete;
    calc.progress.resume_data = pending.to_resume_data();
    return image_status::resumable;
}

image_status run_type(calculation& calc, bool resuming) {
    switch (calc.row.routines.kind) {
    case calculation_kind::by_twin: return image_status::parameters_changed;
    case calculation_kind::whole_image: return calc.row.routines.calc_routine(calc);
    default: return run_work_list(calc, resuming);
    }
}

} // namespace

void calculate_image(calculation& calc) {
    if (calc.settings.coloring.logmap != 0 && calc.image.num_colors < 16) {
        calc.user.show_message(message_kind::notice, "Need at least 16 colors to use logmap");
        calc.settings.coloring.logmap = 0;
    }

    calc_progress& progress = calc.progress;
    // The status and the data are read before the record is overwritten below, and the old time is
    // read while the new record is still being built.
    const bool resuming = progress.calc_state == image_status::resumable;
    calc.resume_data = resuming ? std::move(progress.resume_data) : bytes{};
    progress = {.calc_state = image_status::in_progress,
                .resume_data = {},
                .calc_time = resuming ? progress.calc_time : 0,
                .work = whole_image_list(calc.image).entries.front()};

    // The scan loop only peeks at the keyboard, so a key still waiting there would end the run
    // before its first rectangle.
    calc.keys.get_key();
    const int time =
        run_timed(timed_job::calculation, calc.settings, calc.row.name, calc.canvas.view_window().size(),
                  [&] { progress.calc_state = run_type(calc, resuming); });
    progress.calc_time = narrow(std::int64_t{progress.calc_time} + time);
    calc.keys.get_key();
}

} // namespace varquin
