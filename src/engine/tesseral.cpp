// Tesseral: a rectangle whose edges and middle line have one colour is filled, and any other is halved.
#include "engine/scans.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace varquin {
namespace {

// The pixels on a box's edges are already calculated.
struct box {
    int left;
    int right;
    int top;
    int bottom;

    bool has_inside() const { return right - left > 1 && bottom - top > 1; }
    bool is_wide() const { return right - left > bottom - top; }

    // The two halves share the middle line, which runs across the longer side.
    std::pair<box, box> halves() const {
        if (is_wide())
            return {{left, (left + right) / 2, top, bottom}, {(left + right) / 2, right, top, bottom}};
        return {{left, right, top, (top + bottom) / 2}, {left, right, (top + bottom) / 2, bottom}};
    }
};

// The box in hand is saved as its top row and its left column, each with the bits of its size above bit 12.
// Halving the area again the same way leads back to it.
constexpr int size_shift = 12;
constexpr int position_mask = (1 << size_shift) - 1;

int packed(int first, int last) {
    const auto size = static_cast<unsigned>(std::max(last - first - 2, 1));
    return first + (static_cast<int>(std::bit_width(size)) << size_shift);
}

bool fits(int first, int last, int code) {
    return first == (code & position_mask) && packed(first, last) <= code;
}

// The boxes that were still to do, with the next one last.
std::vector<box> boxes_to_resume(box whole, const work_list_entry& work) {
    const point corner{work.pass & position_mask, work.ybegin & position_mask};
    std::vector<box> boxes;
    box next = whole;
    while (next.has_inside() &&
           !(fits(next.left, next.right, work.pass) && fits(next.top, next.bottom, work.ybegin))) {
        const auto [first, second] = next.halves();
        const bool in_first = next.is_wide() ? corner.x < second.left : corner.y < second.top;
        if (in_first)
            boxes.push_back(second);
        next = in_first ? first : second;
    }
    boxes.push_back(next);
    return boxes;
}

// Calls `visit` for each pixel of the rectangle as long as it returns true.
template <class Visit>
bool all_pixels(box pixels, Visit visit) {
    for (int row = pixels.top; row <= pixels.bottom; ++row) {
        for (int col = pixels.left; col <= pixels.right; ++col) {
            if (!visit(col, row))
                return false;
        }
    }
    return true;
}

void calculate_line(entry_scan& scan, box line) {
    const auto each_pixel = [&](auto visit) {
        all_pixels(line, [&](int col, int row) {
            visit(col, row);
            return true;
        });
    };
    scan.ask_ahead(each_pixel);
    scan.start_run();
    each_pixel([&](int col, int row) { scan.calculate(col, row); });
}

std::array<box, 4> edges_of(box b) {
    return {box{b.left, b.right, b.top, b.top}, box{b.left, b.right, b.bottom, b.bottom},
            box{b.left, b.left, b.top + 1, b.bottom - 1}, box{b.right, b.right, b.top + 1, b.bottom - 1}};
}

box middle_line(box b) {
    const box second = b.halves().second;
    return b.is_wide() ? box{second.left, second.left, b.top + 1, b.bottom - 1}
                       : box{b.left + 1, b.right - 1, second.top, second.top};
}

// Calculates the box's middle line, and fills the box if it is uniform. False when it must be halved.
bool finish_box(entry_scan& scan, box b) {
    if (!b.has_inside())
        return true;
    calculate_line(scan, middle_line(b));

    const int color = scan.canvas.get_color(b.left, b.top);
    const auto uniform = [&](box line) {
        return all_pixels(line, [&](int col, int row) { return scan.canvas.get_color(col, row) == color; });
    };
    if (!uniform(middle_line(b)) || !std::ranges::all_of(edges_of(b), uniform))
        return false;

    const int fill = scan.fillcolor > 0 ? scan.fillcolor & (scan.num_colors - 1) : color;
    for (int row = b.top + 1; scan.fillcolor != 0 && row < b.bottom; ++row)
        scan.plotter.plot_run(row, b.left + 1, b.right - 1, fill);
    return true;
}

} // namespace

bool is_tesseral_progress(const work_list_entry& work) {
    const auto within = [](int code, int start, int stop) {
        const int size_bits = code >> size_shift;
        const int position = code & position_mask;
        return size_bits >= 1 && size_bits <= size_shift && position >= start && position <= stop;
    };
    return within(work.pass, work.xstart, work.xstop) && within(work.ybegin, work.ystart, work.ystop);
}

void tesseral_scan(entry_scan& scan) {
    const work_list_entry& work = scan.area.work;
    const box whole{work.xstart, scan.area.calc_xstop, work.ystart, scan.area.calc_ystop};
    scan.progress.calc_progress_kind = progress_kind::tesseral;

    std::vector<box> boxes;
    try {
        if (work.pass == 0) {
            for (const box edge : edges_of(whole))
                calculate_line(scan, edge);
        }
        boxes = work.pass == 0 ? std::vector{whole} : boxes_to_resume(whole, work);
        while (!boxes.empty()) {
            const box next = boxes.back();
            scan.progress.status_col = next.left;
            scan.progress.status_row = next.top;
            const bool finished = finish_box(scan, next);
            boxes.pop_back();
            if (!finished)
                boxes.insert(boxes.end(), {next.halves().second, next.halves().first});
        }
    } catch (const scan_interrupted&) {
        if (boxes.empty())
            scan.queue(work.ystart, 0);
        else
            scan.queue(packed(boxes.back().top, boxes.back().bottom),
                       packed(boxes.back().left, boxes.back().right));
    }
}

} // namespace varquin
