/*
 * Builds the report from top to bottom, with helpers that append to one shared list of lines and
 * leave the state unchanged. The text mixes two sources: the settings as they stand now, and what
 * the picture was calculated with, such as the bailout and the inversion circle. The two can
 * differ once parameters have changed.
 */
#include "explorer/image_info.h"

#include "fractals/type_table.h"
#include "settings/view.h"

#include <fmt/core.h>

namespace varquin {
namespace {

struct report {
    std::vector<std::string> lines;

    template <class... Values>
    void add(fmt::format_string<Values...> format, Values&&... values) {
        lines.push_back(fmt::format(format, std::forward<Values>(values)...));
    }
};

void describe_type(report& out, const explorer& state) {
    const user_settings& settings = state.settings;
    // Either flag replaces the type's name in the heading only; the entry name below still goes by
    // fractal_type.
    const bool is_transform = settings.source.image_3d_mode || settings.source.shows_transform;
    out.add("Fractal type: {}", is_transform ? "3D Transform" : state.type_row().shown_name());
    switch (settings.iteration.fractal_type) {
    case fractal_id::formula:
    case fractal_id::formula_float: out.add("Formula name: {}", settings.formula.name); break;
    case fractal_id::lsystem: out.add("L-System name: {}", settings.lsystem.name); break;
    case fractal_id::ifs:
    case fractal_id::ifs3d: out.add("IFS name: {}", settings.ifs.name); break;
    default: break;
    }
    if (const std::string names = list_fn_names(settings); !names.empty())
        out.add("Formulas: {}", names);
}

std::string_view status_text(image_status status) {
    switch (status) {
    case image_status::parameters_changed: return "parms changed since generated";
    case image_status::in_progress: return "still being generated";
    case image_status::resumable: return "interrupted, resumable";
    case image_status::not_resumable: return "interrupted, non-resumable";
    case image_status::complete: return "image completed";
    default: return "unknown";
    }
}

// Shows the place that the calculation has reached. A kind of none adds no line, and a transform
// returns after one, since it is told by input rows instead of blocks and passes.
void describe_progress(report& out, const calc_progress& progress) {
    const work_list_entry& work = progress.work;
    const progress_kind kind = progress.calc_progress_kind;
    switch (kind) {
    case progress_kind::none: return;
    case progress_kind::transform:
        // ystop is the last row itself, so 479 there means 480 rows.
        return out.add("Calculation mode: Processing row {} (of {}) of input image", progress.status_row,
                       work.ystop + 1);
    case progress_kind::row_passes: out.add("Calculation mode: {} Pass Mode", progress.total_passes); break;
    case progress_kind::solid_guessing: out.add("Calculation mode: Solid guessing"); break;
    case progress_kind::boundary_tracing: out.add("Calculation mode: Boundary tracing"); break;
    case progress_kind::tesseral: out.add("Calculation mode: Tesseral"); break;
    }
    out.add("Working on block (y,x) [{},{}]...[{},{}], ", work.ystart, work.xstart, work.ystop, work.xstop);
    // Boundary tracing and tesseral are told by a row and a column, the other kinds by their pass
    // and row.
    if (kind == progress_kind::boundary_tracing || kind == progress_kind::tesseral)
        out.add("at (row,col) [{},{}]", progress.status_row, progress.status_col);
    else
        out.add("pass {} of {} at row {}", progress.current_pass, progress.total_passes, progress.status_row);
}

void describe_status(report& out, const explorer& state) {
    const image_status status = state.progress.calc_state;
    out.add("Status: {}", status_text(status));
    if (state.cycling_active)
        out.add("You are in color-cycling mode");
    if (state.type_row().has(runs_forever))
        out.add("Note: this type runs forever.");
    if (status == image_status::in_progress || status == image_status::resumable) {
        if (state.type_row().has(no_resume))
            out.add("Note: this type cannot be resumed.");
        describe_progress(out, state.progress);
    }
    // The time is in hundredths of a second. 754321 gives 754321 / 360000 = 2 hours, 34321 / 6000
    // = 5 minutes, 4321 / 100 = 43 seconds and 21 hundredths, shown as 002:05:43.21.
    const int time = state.progress.calc_time;
    out.add("Calculation time: {:03}:{:02}:{:02}.{:02}", time / 360000, time % 360000 / 6000,
            time % 6000 / 100, time % 100);
}

// The view comes by value because snap_corner_edges changes it; the first two corners are printed
// before that, exactly as they are set.
void describe_view(report& out, view_corners view) {
    const auto add_point = [&](std::string_view name, complex_double z) {
        // A sign, two digits, the point and 16 decimals fill the 20 places, so the columns line up
        // for values below 100 in size.
        out.add("  {:12} {:+20.16f}  {:+20.16f}", name, z.x, z.y);
    };
    out.add("Corners:                  X                     Y");
    add_point("top-left", top_left(view));
    add_point("bottom-right", bottom_right(view));
    snap_corner_edges(view);
    // A view that has a centre and magnification is told by them. One that has not, and is rotated
    // or skewed, gets its third corner instead, which the first two do not determine.
    if (const std::optional<center_mag> upright = corners_to_center_mag(view)) {
        add_point("center:", upright->center);
        out.add("  {:12} {:+20.16f}", "mag:", upright->magnification);
    } else if (is_rotated_or_skewed(view)) {
        add_point("bottom-left", bottom_left(view));
    }
}

void describe_parameters(report& out, const explorer& state) {
    const iteration_settings& iteration = state.settings.iteration;
    out.add("Parameters:");
    for (int i = 0; i < 4; ++i)
        out.add("  {:3}: {:+12.9f}", i + 1, iteration.params[i]);
    out.add("Iteration maximum:  {}", iteration.maxiter);
    out.add("Effective bailout:  {:+.16f}", state.image.bailout_limit);
    if (iteration.fractal_type == fractal_id::plasma)
        out.add("Current 'rseed':  {}", state.settings.options.rseed);
    if (iteration.invert_values_set != 0) {
        // The settings may ask for an inversion that the image does not have yet; a default circle
        // then stands in for the missing one.
        const auto [radius, center] = state.image.inversion.value_or(inversion_circle{});
        out.add("Inversion radius:  {:+12.9f}", radius);
        out.add("xcenter: {:+12.9f}", center.x);
        out.add("ycenter: {:+12.9f}", center.y);
    }
}

} // namespace

std::vector<std::string> image_info_lines(const explorer& state) {
    report out;
    describe_type(out, state);
    describe_status(out, state);
    const extent canvas = state.canvas.canvas_size();
    out.add("Video: {}x{}x{} {:25} {:25}", canvas.width, canvas.height, state.colors.num_colors,
            "varquin mode", "");
    describe_view(out, state.settings.view);
    describe_parameters(out, state);
    // A member is not moved on return by itself, so std::move spares copying the lines.
    return std::move(out.lines);
}

} // namespace varquin
