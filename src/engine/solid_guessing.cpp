// Solid guessing: a coarse grid of pixels is calculated, and then halved pass by pass. A new point whose
// neighbours all agree is taken to have their colour.
#include "engine/scans.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace varquin {
namespace {

// Stands for a colour outside the area. It agrees with no real colour, which forces a calculation.
constexpr int unknown = -1;

// For each block of the first pass, whether anything in it had to be calculated.
class refine_map {
public:
    refine_map(extent image_size, int block_size)
        : block_size_(block_size), stride_(image_size.width / block_size + 3),
          marked_(static_cast<std::size_t>(stride_) * (image_size.height / block_size + 3)) {}

    void mark(int x, int y) { marked_[index_of(x, y)] = true; }
    void mark_all() { marked_.assign(marked_.size(), true); }

    // Detail can reach into a block from its neighbours.
    bool needs_refining(int x, int y) const {
        for (const int row : {-stride_, 0, stride_}) {
            for (const int col : {-1, 0, 1}) {
                if (marked_[index_of(x, y) + row + col])
                    return true;
            }
        }
        return false;
    }

private:
    // There is a margin of one block all round.
    int index_of(int x, int y) const { return (y / block_size_ + 1) * stride_ + x / block_size_ + 1; }

    int block_size_;
    int stride_;
    std::vector<bool> marked_;
};

// One of the three new points of a block.
struct sample {
    point at;
    int color;
    bool guessed; // it lies in the area and has not been calculated
};

// A block's top-left pixel is known from the pass before. Halving the block gives three new points.
struct block {
    int color;
    sample right;
    sample down;
    sample center;
};

class solid_guesser {
public:
    explicit solid_guesser(entry_scan& scan)
        : scan_(scan), area_(scan.area),
          first_size_(solid_guess_block_size(scan.canvas.view_window().size())),
          left_(area_.work.xstart / first_size_ * first_size_),
          map_(scan.canvas.view_window().size(), first_size_) {
        // Where the area ends at the image's edge or at a mirror, nothing new can come in from beyond.
        const bool plain = area_.mirror == mirroring::none;
        const bool x_axis = area_.mirror == mirroring::x_axis && area_.basins.type_degree == 0;
        bottom_guess_ok_ = x_axis || (plain && area_.calc_ystop == scan.canvas.image_height() - 1);
        right_guess_ok_ = area_.mirror == mirroring::origin ||
                          ((plain || x_axis) && area_.calc_xstop == scan.canvas.image_width() - 1);
    }

    void run() {
        const work_list_entry& work = area_.work;
        calc_progress& progress = scan_.progress;
        progress.calc_progress_kind = progress_kind::solid_guessing;
        progress.total_passes = solid_guess_passes(scan_.canvas.view_window().size());

        // The map is not saved, so an entry that was started earlier is refined everywhere.
        int& y = progress.status_row;
        y = work.ybegin / first_size_ * first_size_;
        if (work.pass > 0 || y > work.ystart)
            map_.mark_all();
        mark_open_edges();

        for (pass_ = work.pass; pass_ < progress.total_passes; ++pass_) {
            if (pass_ > work.pass && scan_.others_wait())
                return scan_.queue(work.ystart, pass_);
            progress.current_pass = pass_ + 1;
            try {
                run_pass(y);
            } catch (const scan_interrupted&) {
                return scan_.queue(std::max(y, work.ystart), pass_);
            }
            y = work.ystart / first_size_ * first_size_;
        }
    }

private:
    int size() const { return first_size_ >> pass_; }
    int half() const { return size() / 2; }

    void mark_open_edges() {
        for (int y = 0; !right_guess_ok_ && y <= area_.calc_ystop; y += first_size_)
            map_.mark(area_.calc_xstop + first_size_, y);
        for (int x = 0; !bottom_guess_ok_ && x <= area_.calc_xstop; x += first_size_)
            map_.mark(x, area_.calc_ystop + first_size_);
    }

    void run_pass(int& y) {
        if (pass_ == 0 && y <= area_.work.ystart)
            calculate_grid_row(y);
        for (; y <= area_.calc_ystop; y += size()) {
            if (pass_ == 0 && y + size() <= area_.calc_ystop)
                calculate_grid_row(y + size());
            guess_block_row(y);
        }
    }

    void calculate_grid_row(int y) {
        const auto each_point = [&](auto visit) {
            for (int x = left_; x <= area_.calc_xstop; x += size())
                visit(x, y);
        };
        scan_.ask_ahead(each_point);
        scan_.start_run();
        each_point([&](int x, int) { scan_.calculate(x, y); });
    }

    // Visits the corner of each block of a row that is not known to be uniform, and says whether the block to
    // its left was visited too.
    template <class Visit>
    void for_blocks_to_refine(int y, Visit visit) const {
        bool has_previous = false;
        for (int x = left_; x <= area_.calc_xstop;) {
            const bool skipped = pass_ > 0 && x % first_size_ == 0 && !map_.needs_refining(x, y);
            if (!skipped)
                visit(point{x, y}, has_previous);
            has_previous = !skipped;
            x += skipped ? first_size_ : size();
        }
    }

    // Most of the new points of a block get calculated when the known ones around it disagree, or those of
    // the block before it did.
    void ask_for_doubtful_points(int y) {
        scan_.ask_ahead([&](auto expect) {
            const int s = size();
            const int h = half();
            bool doubt_to_the_left = false;
            for_blocks_to_refine(y, [&](point corner, bool) {
                const auto near = [&](int dx, int dy) { return neighbour(corner, dx, dy); };
                const int color = near(0, 0);
                const bool doubt = near(s, 0) != color || near(0, s) != color || near(s, s) != color ||
                                   near(0, -h) != color || near(h, -h) != color || near(s, -h) != color;
                for (const auto& [dx, dy] : {point{0, h}, point{h, 0}, point{h, h}}) {
                    const bool exists = corner.x + dx <= area_.calc_xstop && y + dy <= area_.calc_ystop;
                    if (exists && (doubt || (dx == 0 && doubt_to_the_left)))
                        expect(corner.x + dx, y + dy);
                }
                doubt_to_the_left = doubt;
            });
        });
    }

    void guess_block_row(int y) {
        ask_for_doubtful_points(y);
        std::optional<block> previous;
        for_blocks_to_refine(y, [&](point corner, bool has_previous) {
            previous = guess_block(corner, has_previous ? previous : std::nullopt);
        });
    }

    // The colour at an offset from a block's corner. Beyond an edge that allows guessing, the corner's own
    // column or row stands in.
    int neighbour(point corner, int dx, int dy) const {
        const bool past_right = corner.x + dx > area_.calc_xstop;
        const bool past_bottom = corner.y + dy > area_.calc_ystop;
        if ((past_right && !right_guess_ok_) || (past_bottom && !bottom_guess_ok_))
            return unknown;
        return scan_.canvas.get_color(past_right ? corner.x : corner.x + dx,
                                      past_bottom ? corner.y : std::max(corner.y + dy, 0));
    }

    sample guess(point corner, int dx, int dy, int color) const {
        const point at{corner.x + dx, corner.y + dy};
        const bool exists = at.x <= area_.calc_xstop && at.y <= area_.calc_ystop;
        return {at, exists || neighbour(corner, dx, dy) != unknown ? color : unknown, exists};
    }

    // Calculates a guessed point unless all the given colours agree with it. True when it did.
    bool confirm(sample& candidate, std::initializer_list<int> witnesses) {
        if (!candidate.guessed || std::ranges::count(witnesses, candidate.color) == std::ssize(witnesses))
            return false;
        candidate.color = scan_.calculate(candidate.at.x, candidate.at.y);
        candidate.guessed = false;
        return true;
    }

    block guess_block(point corner, const std::optional<block>& previous) {
        const int s = size();
        const int h = half();
        const auto near = [&](int dx, int dy) { return neighbour(corner, dx, dy); };
        const int color = near(0, 0);
        block now{color, guess(corner, h, 0, color), guess(corner, 0, h, color), guess(corner, h, h, color)};
        auto& [own, right, down, center] = now;

        const int left_top = previous ? previous->right.color : color;
        const int left_middle = previous ? previous->center.color : color;
        const int next = near(s, 0);
        const int below = near(0, s);
        const int diagonal = near(s, s);
        const std::array above = {near(0, -h), near(h, -h), near(s, -h)};

        // Each calculated point can cast doubt on the other two.
        bool calculated = false;
        while (confirm(center, {diagonal, next, below, right.color, down.color}) ||
               confirm(right, {center.color, next, above[0], above[1], above[2], down.color}) ||
               confirm(down, {center.color, below, left_middle, left_top, right.color}))
            calculated = true;

        if (pass_ == 0) {
            if (calculated)
                map_.mark(corner.x, corner.y);
            fill_guessed_block(corner, color);
        }
        for (const sample& part : {down, right, center}) {
            if (pass_ == 0 || part.color != color)
                fill_guessed_block(part.at, part.color);
        }

        correct_above(corner, now, left_top, previous.has_value());
        if (previous && down.color != color && down.color != unknown) {
            for (const sample& doubtful : {previous->right, previous->center}) {
                if (doubtful.guessed)
                    correct(doubtful.at, doubtful.color);
            }
        }
        return now;
    }

    // A change of colour along this row casts doubt on a row above that was guessed to be uniform.
    void correct_above(point corner, const block& now, int left_top, bool has_previous) {
        if (corner.y <= area_.work.ystart)
            return;
        const int s = size();
        const int h = half();
        const int color = now.color;
        const auto same = [&](int dx, int dy) {
            return corner.x + dx > area_.calc_xstop || neighbour(corner, dx, dy) == color;
        };
        if ((left_top == color && now.right.color == color) || !same(0, -h) || !same(h, -h) || !same(0, -s) ||
            !same(h, -s))
            return;

        const bool uniform_to_the_left = !has_previous || (same(-h, -h) && same(-h, -s));
        const bool uniform_to_the_right = same(s, 0) && same(s, -h) && same(s, -s);
        if (uniform_to_the_left)
            correct({corner.x, corner.y - h}, color);
        if (now.right.color != color && uniform_to_the_right && now.right.at.x <= area_.calc_xstop)
            correct({corner.x + h, corner.y - h}, color);
    }

    void correct(point at, int guessed_color) {
        if (const int color = scan_.calculate(at.x, at.y); color != guessed_color)
            fill_guessed_block(at, color);
    }

    // Spreads a point's colour over its quarter of the block.
    void fill_guessed_block(point at, int color) const {
        const int right = std::min(at.x + half() - 1, area_.calc_xstop);
        const int bottom = std::min(at.y + half() - 1, area_.calc_ystop);
        for (int row = at.y; half() > 1 && at.x <= right && row <= bottom; ++row)
            scan_.plotter.plot_run(row, at.x, right, color);
    }

    entry_scan& scan_;
    const work_area& area_;
    int first_size_;
    int left_; // blocks lie on one grid over the whole image, so the first may start left of the entry
    refine_map map_;
    bool bottom_guess_ok_;
    bool right_guess_ok_;
    int pass_ = 0;
};

} // namespace

int solid_guess_block_size(extent image_size) {
    int size = 4;
    for (int height = 300; height <= image_size.height; height *= 2)
        size *= 2;
    while (200 * size < image_size.width || 80 * size < image_size.height)
        size *= 2;
    return size < 32 ? 2 * size : size;
}

int solid_guess_passes(extent image_size) {
    return std::countr_zero(static_cast<unsigned>(solid_guess_block_size(image_size)));
}

void solid_guess_scan(entry_scan& scan) {
    solid_guesser(scan).run();
}

} // namespace varquin
