// The calculation modes: the orders in which the pixels of a work-list entry are calculated, or guessed.
#pragma once

#include "engine/calculation.h"

#include <vector>

namespace varquin {

// Thrown by `entry_scan::calculate` when a key stops the work. Each scan catches it, to queue what is left.
struct scan_interrupted {};

// One work-list entry in the hands of a scan.
class entry_scan {
public:
    entry_scan(const calculation& calc, const work_area& selected, pixel_routine& pixels, work_list& pending);

    const work_area area;
    const symmetric_plotter plotter;
    const pixel_canvas& canvas;
    calc_progress& progress;
    const int fillcolor;
    const int num_colors;

    // Calculates a pixel, plots it and returns its colour.
    int calculate(int col, int row);

    // `list` is given a function (col, row), and calls it for the pixels that the scan expects to calculate
    // next. It is not run at all for a pixel routine that has no use for them.
    template <class List>
    void ask_ahead(List list) {
        if (showdot_ > 0 || !pixels_.computes_ahead())
            return;
        expected_.clear();
        list([this](int col, int row) { expected_.push_back({col, row}); });
        // A single orbit is quicker on its own.
        if (expected_.size() > 1)
            pixels_.compute_ahead(expected_);
    }

    // The next pixel does not follow its neighbour.
    void start_run() { pixels_.reset_periodicity = true; }

    int iterations_done() const { return pixels_.iterations_done; }

    // Every entry gets its coarse pass before any gets a finer one, so a scan gives way when others wait.
    bool others_wait() const { return !pending_.entries.empty(); }

    // Puts the entry back on the list, to go on at this row and pass.
    void queue(int ybegin, int pass);

    // Puts it back without the finished rows above `row`, and without their mirror images.
    void queue_rows_from(int row, int pass);

private:
    pixel_routine& pixels_;
    work_list& pending_;
    int showdot_;
    int lowest_color_;
    std::vector<point> expected_;
};

void one_or_two_pass_scan(entry_scan& scan, bool two_passes);
void solid_guess_scan(entry_scan& scan);
void boundary_trace_pass(entry_scan& scan);
void tesseral_scan(entry_scan& scan);

// The smallest iteration count on the border of the area, which is left black. Nothing when interrupted.
std::optional<int> scan_edges(entry_scan& scan);

// The side of the blocks that solid guessing starts with, and the number of passes that it takes to halve
// them down to pixels.
int solid_guess_block_size(extent image_size);
int solid_guess_passes(extent image_size);

// Whether the entry's `ybegin` and `pass` name a place at which tesseral can have been interrupted.
bool is_tesseral_progress(const work_list_entry& work);

} // namespace varquin
