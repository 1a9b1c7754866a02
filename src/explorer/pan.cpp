/*
 * Moves a finished or half-finished picture by whole pixels, so that its calculated part is kept
 * and the uncovered strips are left to do. pan_or_recalculate turns the picture's status into a
 * list of unfinished rectangles, shifts them into the coordinates of the new picture and adds the
 * strips. Up to there it works on a list of its own, so the user can still back out. Then the
 * pixels move, the rectangles are cut to the canvas, and the list returns to the state as resume
 * data. A picture that cannot be kept, or an offset that does not suit the work, leads to
 * recalculation instead.
 */
#include "explorer/pan.h"

#include "engine/scans.h"

#include <algorithm>
#include <cstdlib>

namespace varquin {
namespace {

// What is left to do in the picture, or nothing when its pixels cannot be kept.
std::optional<work_list> remaining_work(const explorer& state) {
    const calculation_kind kind = state.type_row().routines.kind;
    const bool scanned = kind == calculation_kind::escape_time || kind == calculation_kind::fast_path_only ||
                         state.type_row().type == fractal_id::lyapunov;
    if (scanned && state.progress.calc_state == image_status::complete)
        return work_list{};
    if (scanned && state.progress.calc_state == image_status::resumable)
        return work_list::from_resume_data(state.progress.resume_data, state.canvas.view_window().size(),
                                           state.image.calc_mode);
    return std::nullopt;
}

// The number of pixels by which unfinished work can be moved and stay on its grid; 0 when it cannot be moved.
int check_pan(const work_list& work, scan_mode mode, extent image_size) {
    // With nothing unfinished there is no grid to keep to, so a shift by one pixel will do.
    if (work.entries.empty())
        return 1;
    switch (mode) {
    case scan_mode::tesseral: return 0;
    case scan_mode::two_pass: return 2;
    case scan_mode::solid_guessing:
        // The entry that is least advanced has the coarsest grid, so the lowest pass decides: a
        // block size of 16 with a lowest pass of 1 gives a step of 8.
        return solid_guess_block_size(image_size) >>
               std::ranges::min(work.entries, {}, &work_list_entry::pass).pass;
    default: return 1;
    }
}

// False when the list has no room for the strips.
bool add_uncovered_strips(work_list& work, point offset, extent size) {
    // The side strips span just the rows from top to bottom, so that no corner is listed twice.
    // For 640 by 480 pixels and an offset of (10, -20), top is 20 and bottom is 479: rows 0 to 19
    // are uncovered in full, and columns 630 to 639 in rows 20 to 479.
    const int top = std::max(-offset.y, 0);
    const int bottom = size.height - 1 - std::max(offset.y, 0);
    const int right = size.width - 1;
    const work_list_entry strips[] = {
        new_work(0, right, 0, top - 1),
        new_work(0, right, bottom + 1, size.height - 1),
        new_work(0, -offset.x - 1, top, bottom),
        new_work(size.width - offset.x, right, top, bottom),
    };
    // A strip that ends before it starts is empty and counts as added.
    return std::ranges::all_of(strips, [&](const work_list_entry& strip) {
        return strip.xstart > strip.xstop || strip.ystart > strip.ystop || work.add_worklist_entry(strip);
    });
}

// Blanks an entry's pixels and starts it from the beginning.
void clear_pan_area(work_list_entry& entry, pixel_canvas& canvas) {
    // Rows are clipped before columns, so an entry can still reach past the sides of the canvas
    // here.
    for (int row = std::max(entry.ystart, 0); row <= std::min(entry.ystop, canvas.image_height() - 1); ++row)
        canvas.fill_line(row, std::max(entry.xstart, 0), std::min(entry.xstop, canvas.image_width() - 1), 0);
    entry = new_work(entry.xstart, entry.xstop, entry.ystart, entry.ystop);
}

// Cuts an entry to the pixels 0 to `last` along one axis. Of a mirrored entry, the part that still has its
// mirror image goes on as an entry of its own, which is returned.
std::optional<work_list_entry> clip_entry(work_list_entry& entry, const entry_axis& axis, int last,
                                          bool may_split, pixel_canvas& canvas) {
    int& start = entry.*axis.start;
    int& stop = entry.*axis.stop;
    // Taken before the cut, because the sum of the old ends fixes the axis: the mirror image of
    // position p is at twice_the_axis - p.
    const int twice_the_axis = start + stop;
    const bool lost_calculated_half = start < 0;
    const bool was_cut = start < 0 || stop > last;
    start = std::max(start, 0);
    stop = std::min(stop, last);
    if (!was_cut || !(entry.sym & axis.mirrored))
        return std::nullopt;

    // Copied while the symmetry flag is still set, so this part stays mirrored. With `last` at
    // 199, rows -10 to 89 have the sum 79: rows 0 to 79 are split off and the entry keeps 80 to
    // 89. Rows 120 to 219 have the sum 339: rows 140 to 199 are split off and the entry keeps 120
    // to 139.
    work_list_entry symmetric = entry;
    symmetric.*axis.start = std::max(start, twice_the_axis - stop);
    symmetric.*axis.stop = std::min(stop, twice_the_axis - start);
    const bool has_symmetric_part = symmetric.*axis.start < symmetric.*axis.stop;
    const bool splits = has_symmetric_part && may_split;
    if (splits && lost_calculated_half)
        start = symmetric.*axis.stop + 1;
    else if (splits)
        stop = symmetric.*axis.start - 1;

    // What was only ever drawn as a mirror image has no calculated pixels to go on from.
    entry.sym &= ~axis.mirrored;
    // Rows 80 to 89 of the first example mirrored the lost rows -10 to -1 and start afresh, while
    // rows 120 to 139 of the second go on. Without room for a split, the whole entry starts
    // afresh.
    if (lost_calculated_half || (has_symmetric_part && !splits))
        clear_pan_area(entry, canvas);
    return splits ? std::optional(symmetric) : std::nullopt;
}

void clip_work_list(work_list& work, pixel_canvas& canvas) {
    const int right = canvas.image_width() - 1;
    const int bottom = canvas.image_height() - 1;
    // What lies wholly outside must go first, because the cuts below count on at least one row and
    // column being left.
    std::erase_if(work.entries, [&](const work_list_entry& entry) {
        return entry.xstart > right || entry.xstop < 0 || entry.ystart > bottom || entry.ystop < 0;
    });

    // By index, since the loop appends to the list. A part split off along the rows is reached
    // later and then gets its own cut along the columns.
    for (std::size_t i = 0; i < work.entries.size(); ++i) {
        for (const auto& [axis, last] : {std::pair(entry_rows, bottom), std::pair(entry_columns, right)}) {
            const bool may_split = work.entries.size() < work_list::capacity;
            if (const auto symmetric = clip_entry(work.entries[i], axis, last, may_split, canvas))
                work.entries.push_back(*symmetric);
        }
        work_list_entry& entry = work.entries[i];
        // The row to continue from may have been cut away.
        entry.ybegin = std::clamp(entry.ybegin, entry.ystart, entry.ystop);
    }
    work.order_work_list();
}

} // namespace

bool pan_or_recalculate(explorer& state, point offset) {
    const extent size = state.canvas.view_window().size();
    std::optional<work_list> work = remaining_work(state);
    const int step = work ? check_pan(*work, state.image.calc_mode, size) : 0;
    // A picture that cannot be kept passes this test even with no offset, and is recalculated.
    if (step != 0 && offset == point{})
        return false;
    // The test for 0 comes first because step is a divisor below. With a step of 2 an offset of 3
    // is refused, and an offset as large as the canvas would leave no pixel to keep.
    if (step == 0 || offset.x % step != 0 || offset.y % step != 0 || std::abs(offset.x) >= size.width ||
        std::abs(offset.y) >= size.height) {
        flag_for_recalculation(state);
        return true;
    }

    // What was at x is at x - offset.x in the new picture. Entries may stick out of the canvas
    // until clip_work_list cuts them.
    for (work_list_entry& entry : work->entries) {
        entry = {entry.xstart - offset.x,
                 entry.xstop - offset.x,
                 entry.ystart - offset.y,
                 entry.ystop - offset.y,
                 entry.ybegin - offset.y,
                 entry.sym,
                 entry.pass};
    }
    // The strips are in new coordinates already, so they join after the shift. Neither pixels nor
    // resume data have been touched yet, which is what lets the old image resume.
    if (!add_uncovered_strips(*work, offset, size)) {
        const answer reply =
            state.user.ask("Tables full, can't pan current_image.\n"
                           "Cancel resumes old image, continue pans and calculates a new one.",
                           answer::cancel);
        if (reply == answer::ok)
            flag_for_recalculation(state);
        return reply == answer::ok;
    }

    // The pixels must move before the list is clipped, because clipping blanks areas by their new
    // positions.
    state.canvas.rearrange([&](int x, int y) { return point{x + offset.x, y + offset.y}; });
    clip_work_list(*work, state.canvas);
    state.progress.resume_data = work->to_resume_data();
    state.progress.calc_state = image_status::resumable;
    return true;
}

} // namespace varquin
