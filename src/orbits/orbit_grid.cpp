/*
 * Starts an orbit at the middle of each cell of a grid and follows it for at most maxiter points,
 * taking the next colour for each orbit. draw_grid walks the cells and draws, while each type
 * hands it a step function that moves z and tells whether the orbit has ended. A key saves the
 * pen, z and the cell where resuming is allowed, and a later call continues if that cell lies in
 * its grid. A point too far off the image ends the whole picture, not just its orbit.
 */
#include "orbits/orbit_grid.h"

#include "orbits/orbit_plan.h"
#include "orbits/orbit_screen.h"
#include "orbits/point_file.h"

namespace varquin {
namespace {

// Moves z on along the orbit that began at `start`; true when that has ended.
using grid_step = std::function<bool(complex_double& z, complex_double start)>;

// The start points: as many columns as there are intervals, and one row more.
class start_grid {
public:
    // The limit keeps the cell numbers within 32 bits.
    start_grid(double intervals, const image_constants& image)
        : intervals_(intervals == 0 ? 1 : std::min(std::abs(intervals), 1e9)), image_(image) {}

    static constexpr point before_first{-1, 0};

    bool contains(point cell) const {
        // 2 intervals give columns 0 and 1 and rows 0 to 2, six cells; 2.5 gives three of each.
        return cell.x >= 0 && cell.x < intervals_ && cell.y >= 0 && cell.y <= intervals_;
    }

    point after(point cell) const {
        // From before_first, {-1, 0}, this leads to {0, 0}, so the first cell needs no case of its
        // own.
        return cell.x + 1 < intervals_ ? point{cell.x + 1, cell.y} : point{0, cell.y + 1};
    }

    complex_double center_of(point cell) const {
        const complex_double right = image_.grid.column_step * in_pixels(cell.x, image_.image_width);
        const complex_double down = image_.grid.row_step * in_pixels(cell.y, image_.image_height);
        return {image_.corners.corner_xmin + right.x + down.x, image_.corners.corner_ymax + down.y + right.y};
    }

private:
    // For 801 pixels and 2 intervals, cells 0 and 1 fall at 200 and 600; the extra row, cell 2,
    // falls at 1000, below the image.
    double in_pixels(int cell, int pixels) const { return (cell + 0.5) * (pixels - 1) / intervals_; }

    double intervals_;
    const image_constants& image_;
};

// All that changes while the picture grows. Each orbit has a colour, so the pen counts its steps.
struct grid_progress {
    orbit_pen pen;
    complex_double z = {};
    point cell = start_grid::before_first;

    bytes save() const {
        return save_resume_data(pen.count, pen.color, pen.old.y, pen.old.x, z.x, z.y, cell.x, cell.y);
    }

    // False, with nothing changed, when there is nothing to continue from.
    bool resume(const calculation& calc, const start_grid& grid) {
        // Reading into a copy keeps a refused load from leaving half its values behind. The grid
        // test also refuses before_first, which is saved when a key comes before the first cell;
        // the picture then starts anew.
        grid_progress saved = *this;
        if (!load_resume_data(calc.resume_data, saved.pen.count, saved.pen.color, saved.pen.old.y,
                              saved.pen.old.x, saved.z.x, saved.z.y, saved.cell.x, saved.cell.y) ||
            !grid.contains(saved.cell) || saved.pen.count < 0)
            return false;
        *this = saved;
        pen.make_valid(calc.image);
        return true;
    }
};

// With "outside=summ" the pixels count their hits, unless a forced symmetry mirrors them.
class grid_plotter {
public:
    grid_plotter(const work_area& area, calculation& calc)
        : plotter_(area, calc.canvas), canvas_(calc.canvas), num_colors_(calc.image.num_colors),
          counts_hits_(calc.settings.coloring.outside == outside_coloring::summ &&
                       area.mirror == mirroring::none) {}

    // The pen also calls this for the pixels of a line. When hits are counted, the pen's colour is
    // ignored and the pixel's own goes up by one.
    void plot(int col, int row, int color) const {
        if (counts_hits_)
            plot_color_step({col, row}, canvas_, num_colors_, plotter_);
        else
            plotter_.plot(col, row, color);
    }

private:
    symmetric_plotter plotter_;
    const pixel_canvas& canvas_;
    int num_colors_;
    bool counts_hits_;
};

// So many first points of each orbit are `hidden_points`, besides those that "orbitdelay" hides.
image_status draw_grid(calculation& calc, const grid_step& step, int hidden_points) {
    const double intervals = calc.settings.iteration.params[0];
    const start_grid grid(intervals, calc.image);
    grid_progress orbit{flat_pen(calc)};
    const bool resumed = orbit.resume(calc, grid);
    if (!resumed)
        calc.canvas.clear_image();

    const int maxiter = calc.image.maxiter;
    const int first_shown = std::max(hidden_points, calc.settings.options.orbitdelay);
    const orbit_screen<double> screen(calc.image);
    const grid_plotter plotter(flat_symmetry(calc), calc);
    point_file file(calc.settings.options.orbitsave, calc.user, resumed);
    // The start is not saved, since the cell gives it back. For before_first the value is replaced
    // before it is used.
    complex_double start = grid.center_of(orbit.cell);

    while (!calc.keys.key_pressed_after(work_per_point)) {
        // Here the pen's count is the number of steps in the present orbit. One that ends early
        // has it set to maxiter below, so both endings lead here.
        if (orbit.cell == start_grid::before_first || orbit.pen.count >= maxiter) {
            orbit.cell = grid.after(orbit.cell);
            if (!grid.contains(orbit.cell))
                return image_status::complete;
            orbit.z = start = grid.center_of(orbit.cell);
            orbit.pen.next_color();
            // Otherwise a line could join the last orbit to the new one.
            orbit.pen.old = orbit_pen::lifted;
            continue;
        }
        const landing place = screen.place(orbit.z.x, orbit.z.y);
        if (place.lost)
            return image_status::complete;
        // A negative interval count asks for lines. Hidden points still move the pen, so the first
        // visible line can start at the last hidden point.
        if (orbit.pen.count >= first_shown)
            orbit.pen.draw_to(place, intervals < 0, plotter);
        else
            orbit.pen.move_to(place);

        const bool ended = step(orbit.z, start);
        orbit.pen.count = ended ? maxiter : orbit.pen.count + 1;
        if (!ended)
            file.write(orbit.z.x, orbit.z.y);
    }
    if (calc.row.has(no_resume))
        return image_status::not_resumable;
    calc.progress.resume_data = orbit.save();
    return image_status::resumable;
}

} // namespace

image_status dynamic_calc(calculation& calc) {
    const type_params& params = calc.settings.iteration.params;
    const double dt = params[1] == 0 ? 0.01 : std::abs(params[1]);
    const bool uses_new_y = params[1] < 0;
    const auto f = [a = params[2], b = params[3], fn1 = calc.image.fn_routines[0]](double t) {
        return std::sin(t + a * fn1({b * t, 0}).x);
    };
    const auto step = [=](complex_double& z, complex_double) {
        // new_y comes from the old x. With y = 1, f(x) = 0.5 and dt = 0.1 it is 1.05; x then moves
        // by -0.1 f(1.05) if params[1] is negative, and by -0.1 f(1) if not.
        const double new_y = z.y + dt * f(z.x);
        z = {z.x - dt * f(uses_new_y ? new_y : z.y), new_y};
        return false;
    };
    return draw_grid(calc, step, 0);
}

image_status mandelcloud_calc(calculation& calc) {
    const auto step = [](complex_double& z, complex_double c) {
        // The present point is tested before it moves, so the first one past the limit has already
        // been placed.
        if (norm(z) > 2)
            return true;
        z = square(z) + c;
        return false;
    };
    // The start points would only show the grid.
    return draw_grid(calc, step, 1);
}

} // namespace varquin
