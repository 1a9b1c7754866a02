// Boundary tracing: follows the outline of each region of one colour, and fills its inside uncalculated.
// Colour 0 marks the pixels that are not calculated yet.
#include "engine/scans.h"

#include <vector>

namespace varquin {
namespace {

enum class direction { up, right, down, left };

direction turned(direction heading, int right_turns) {
    return direction{(code_of(heading) + right_turns) & 3};
}

point boundary_step(point from, direction heading) {
    constexpr point steps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    return {from.x + steps[code_of(heading)].x, from.y + steps[code_of(heading)].y};
}

struct move {
    point to;
    direction heading;
};

// Walks clockwise round the region of `start`, with the outside on the left, until it is back. The rows above
// `start` are finished and count as outside.
std::vector<move> trace_outline(entry_scan& scan, point start, int color) {
    const work_area& area = scan.area;
    const auto in_region = [&](point at) {
        if (at.y < start.y || at.y > area.calc_ystop || at.x < area.work.xstart || at.x > area.calc_xstop)
            return false;
        if (scan.canvas.get_color(at.x, at.y) == 0)
            scan.calculate(at.x, at.y);
        return scan.canvas.get_color(at.x, at.y) == color;
    };

    std::vector<move> outline;
    point at = start;
    direction heading = direction::right;
    do {
        for (int turns = 0; !in_region(boundary_step(at, heading)); ++turns) {
            heading = turned(heading, 1);
            if (outline.empty() ? heading == direction::left : turns == 3)
                return {};
        }
        at = boundary_step(at, heading);
        outline.push_back({at, heading});
        heading = turned(heading, -1);
    } while (at != start);
    return outline;
}

// Fills the run of uncalculated pixels that lies left of the outline at `edge`, if there is one.
void fill_leftwards(entry_scan& scan, point edge, int color) {
    const auto skip = [&](int col, int skipped) {
        while (col >= scan.area.work.xstart && scan.canvas.get_color(col, edge.y) == skipped)
            --col;
        return col;
    };
    const int right = skip(edge.x, color);
    const int left = skip(right, 0) + 1;
    if (left <= right)
        scan.plotter.plot_run(edge.y, left, right, scan.fillcolor > 0 ? scan.fillcolor : color);
}

void trace_region(entry_scan& scan, point start, int color) {
    const std::vector<move> outline = trace_outline(scan, start, color);
    if (outline.size() < 4)
        return;
    // The inside lies to the left wherever the walk goes down, or begins to go left.
    direction before = direction::right;
    for (const auto& [to, heading] : outline) {
        if (heading == direction::down || (heading == direction::left && before != direction::left))
            fill_leftwards(scan, to, color);
        before = heading;
    }
}

void trace_row(entry_scan& scan, int row) {
    scan.ask_ahead([&](auto expect) {
        for (int col = scan.area.work.xstart; col <= scan.area.calc_xstop; ++col) {
            if (scan.canvas.get_color(col, row) == 0)
                expect(col, row);
        }
    });
    scan.start_run();
    int previous_color = 0;
    int& col = scan.progress.status_col;
    for (col = scan.area.work.xstart; col <= scan.area.calc_xstop; ++col) {
        int color = scan.canvas.get_color(col, row);
        if (color == 0) {
            color = scan.calculate(col, row);
            if (color == previous_color && color != 0)
                trace_region(scan, {col, row}, color);
        }
        previous_color = color;
    }
}

} // namespace

void boundary_trace_pass(entry_scan& scan) {
    scan.progress.calc_progress_kind = progress_kind::boundary_tracing;
    int& row = scan.progress.status_row;
    try {
        for (row = scan.area.work.ystart; row <= scan.area.calc_ystop; ++row)
            trace_row(scan, row);
    } catch (const scan_interrupted&) {
        scan.queue_rows_from(row, 0);
    }
}

} // namespace varquin
