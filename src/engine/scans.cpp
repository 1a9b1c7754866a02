/*
 * Calculates the pixels of a work-list entry through `entry_scan`, which colours and plots one
 * pixel at a time and puts unfinished work back on the list. The row scan makes an optional coarse
 * pass and then a fine one, while the edge scan only follows the border. A stop travels as an
 * exception from `calculate` to the scan; the row scan then queues the rest from the row held in
 * `progress.status_row`.
 */
#include "engine/scans.h"

#include <algorithm>
#include <climits>
#include <deque>

namespace varquin {
namespace {

// The coarse pass calculates the pixels whose row and column are even, each standing in for a block of four.
void coarse_row(entry_scan& scan, int row) {
    const work_area& area = scan.area;
    const auto each_pixel = [&](auto visit) {
        // `(col | 1) + 1` is the next even column, so an entry that starts at column 5 goes on
        // with 6, and its first block is one pixel wide.
        for (int col = area.work.xstart; col <= area.calc_xstop; col = (col | 1) + 1)
            visit(col, row);
    };
    scan.ask_ahead(each_pixel);
    each_pixel([&](int col, int) {
        const int color = scan.calculate(col, row);
        for (int y = row; y <= std::min(row | 1, area.calc_ystop); ++y)
            scan.plotter.plot_run(y, col, std::min(col | 1, area.calc_xstop), color);
    });
}

void fine_row(entry_scan& scan, int row, bool after_coarse_pass) {
    const auto each_pixel = [&](auto visit) {
        for (int col = scan.area.work.xstart; col <= scan.area.calc_xstop; ++col) {
            // Pixels with an even row and column already have their own colour from the coarse
            // pass.
            if (!after_coarse_pass || (row | col) % 2 != 0)
                visit(col, row);
        }
    };
    scan.ask_ahead(each_pixel);
    each_pixel([&](int col, int) { scan.calculate(col, row); });
}

// Calculates `count` pixels from `at` on. A short trail of them shows how far it has come.
int smallest_count_along(entry_scan& scan, point at, point step, int count) {
    std::deque<point> trail;
    const auto shorten_trail = [&](std::size_t length) {
        for (; trail.size() > length; trail.pop_front())
            scan.plotter.plot(trail.front().x, trail.front().y, 0);
    };
    int smallest = INT_MAX;
    for (int i = 0; i < count; ++i, at = {at.x + step.x, at.y + step.y}) {
        scan.calculate(at.x, at.y);
        smallest = std::min(smallest, scan.iterations_done());
        trail.push_back(at);
        // A pixel goes back to colour 0 once 32 newer ones have been plotted.
        shorten_trail(32);
    }
    shorten_trail(0);
    return smallest;
}

} // namespace

entry_scan::entry_scan(const calculation& calc, const work_area& selected, pixel_routine& pixels,
                       work_list& pending)
    : area(selected), plotter(selected, calc.canvas), canvas(calc.canvas), progress(calc.progress),
      fillcolor(calc.settings.coloring.fillcolor), num_colors(calc.image.num_colors), pixels_(pixels),
      pending_(pending), showdot_(calc.settings.options.showdot),
      // Boundary tracing takes colour 0 for a pixel that is not calculated yet.
      lowest_color_(calc.image.calc_mode == scan_mode::boundary_tracing &&
                            calc.settings.program.debug != debug_mode::keep_color_zero
                        ? 1
                        : 0) {}

int entry_scan::calculate(int col, int row) {
    // Kept so that the pixel gets its colour back if the work stops on it.
    const int covered = showdot_ > 0 ? canvas.get_color(col, row) : 0;
    if (showdot_ > 0)
        plotter.plot(col, row, showdot_);

    const std::optional<int> result = pixels_.color_of({col, row});
    // The reset holds for one pixel only, until the next `start_run` asks for it again.
    pixels_.reset_periodicity = false;
    if (!result) {
        if (showdot_ > 0)
            plotter.plot(col, row, covered);
        throw scan_interrupted{};
    }
    const int color = std::max(*result, lowest_color_);
    plotter.plot(col, row, color);
    return color;
}

void entry_scan::queue(int ybegin, int pass) {
    work_list_entry rest = area.work;
    rest.ybegin = ybegin;
    rest.pass = pass;
    pending_.add_worklist_entry(rest);
}

void entry_scan::queue_rows_from(int row, int pass) {
    work_list_entry rest = area.work;
    // A mirrored entry loses as many rows at the bottom as at the top, so that its axis stays put.
    // If rows 0 to 99 are calculated down to 49 and the work stops at row 20, rows 20 to 79 are
    // queued.
    if (area.calc_ystop != rest.ystop)
        rest.ystop -= row - rest.ystart;
    rest.ystart = rest.ybegin = row;
    rest.pass = pass;
    pending_.add_worklist_entry(rest);
}

void one_or_two_pass_scan(entry_scan& scan, bool two_passes) {
    const work_list_entry& work = scan.area.work;
    calc_progress& progress = scan.progress;
    progress.calc_progress_kind = progress_kind::row_passes;
    progress.total_passes = two_passes ? 2 : 1;
    // A reference, so the row reported as progress is also the one that the handlers below resume
    // from.
    int& row = progress.status_row;
    row = work.ybegin;

    if (two_passes && work.pass == 0) {
        progress.current_pass = 1;
        try {
            for (; row <= scan.area.calc_ystop; row = (row | 1) + 1) {
                scan.start_run();
                coarse_row(scan, row);
            }
        } catch (const scan_interrupted&) {
            // The entry keeps its finished rows, since the fine pass still has to visit them.
            return scan.queue(row, 0);
        }
        if (scan.others_wait())
            return scan.queue(work.ystart, 1);
        row = work.ystart;
    }

    progress.current_pass = progress.total_passes;
    try {
        for (; row <= scan.area.calc_ystop; ++row) {
            scan.start_run();
            fine_row(scan, row, two_passes);
        }
    } catch (const scan_interrupted&) {
        // With two passes the rest is marked as pass 1, so that the coarse pass is not repeated.
        scan.queue_rows_from(row, two_passes ? 1 : 0);
    }
}

std::optional<int> scan_edges(entry_scan& scan) {
    const int left = scan.area.work.xstart;
    const int top = scan.area.work.ystart;
    const int right = scan.area.calc_xstop;
    const int bottom = scan.area.calc_ystop;
    try {
        // A braced list is evaluated from left to right, so the edges are drawn in the order top,
        // right, left, bottom.
        return std::min({smallest_count_along(scan, {left, top}, {1, 0}, right - left + 1),
                         smallest_count_along(scan, {right, top}, {0, 1}, bottom - top),
                         smallest_count_along(scan, {left, top}, {0, 1}, bottom - top),
                         smallest_count_along(scan, {left, bottom}, {1, 0}, right - left)});
    } catch (const scan_interrupted&) {
        return std::nullopt;
    }
}

} // namespace varquin
