// Symmetry: calculating only a part of a rectangle, and drawing the rest as its mirror images.
#pragma once

#include "engine/image_constants.h"
#include "engine/work_list.h"
#include "image/pixel_canvas.h"

namespace varquin {

// The Newton basin types colour by root, and a mirror takes each root to another.
struct basin_coloring {
    int type_degree = 0;  // the number of roots, or 0 for any other colouring
    bool striped = false; // the colours above 8 repeat those up to 8
};

enum class mirroring { none, no_plot, x_axis, y_axis, xy_axes, origin, pi, pi_origin, pi_xy_axes };

// A work-list entry, the top-left part of it that is really calculated, and how the rest follows from that.
struct work_area {
    work_list_entry work;
    int calc_xstop = work.xstop;
    int calc_ystop = work.ystop;
    mirroring mirror = mirroring::none;
    int pi_step_pixels = 0;
    basin_coloring basins = {};
};

// The symmetry that really holds for an image whose type claims `claimed`: one of the codes 0 to 5, or
// `no_plot`.
symmetry_code symmetry_in_force(symmetry_code claimed, user_settings& settings, const image_constants& image);

// Applies such a symmetry to an entry. The parts of it that have no mirror image go back on the list.
work_area select_symmetry_plot(symmetry_code symmetry, const work_list_entry& entry, work_list& pending,
                               const image_constants& image, basin_coloring basins = {});

// The same for a type that draws the whole image at once, which can use only an axis through the very middle.
work_area select_symmetry_plot(symmetry_code symmetry, const image_constants& image);

// The symmetry of p1 fn1(z) + p2 fn2(z), or `otherwise` for functions that nothing is known about.
symmetry_code trig_symmetry(const iteration_settings& iteration, symmetry_code otherwise);

// Draws on the canvas together with the mirror images of an area.
class symmetric_plotter {
public:
    symmetric_plotter(const work_area& area, pixel_canvas& canvas) : area_(area), canvas_(canvas) {}

    void plot(int col, int row, int color) const {
        if (area_.mirror == mirroring::none)
            canvas_.put_color(col, row, color);
        else
            plot_run(row, col, col, color);
    }

    void plot_run(int row, int left, int right, int color) const;

private:
    void put(int row, int left, int right, int color) const;
    void put_with_mirrors(int row, int left, int right, int color) const;

    work_area area_;
    pixel_canvas& canvas_;
};

} // namespace varquin
