// One pass of the 3-D transform: each row of the source is placed in space and joined to the row before it.
#pragma once

#include "settings/user_settings.h"
#include "threed/light_source.h"
#include "threed/projection.h"
#include "threed/scene_output.h"

#include <random>
#include <variant>

namespace varquin {

class surface_pass {
public:
    // Draws the preview's outlines at once. `scene` is null when no scene file is written.
    surface_pass(const surface_setup& setup, const user_settings& settings, int num_colors,
                 surface_painter& painter, scene_output* scene, host& user);

    // The row must be at least as long as the setup's source is wide.
    void transform_line_3d(const height_row& row);

private:
    using projection = std::variant<planar_projection, sphere_projection>;

    vector3 light_direction() const;
    bool is_drawn(int index, int step, int last) const;
    int above_water(int color) const;
    int jittered(int color);

    void plot_plain_points(const planar_projection& plane, const height_row& row);

    template <class Projection>
    void draw_row(const Projection& shape, const height_row& row);

    template <class Projection>
    void draw_point(const Projection& shape, point source, const cell& corners);

    void fill_cell(const cell& corners, bool is_first);

    const surface_setup setup_;
    const three_d_settings& three_d_ = setup_.three_d;
    const int num_colors_;
    surface_painter& painter_;
    scene_output* scene_;
    projection projection_;
    light_source light_;
    std::minstd_rand random_;
    bool plain_points_;

    // Previews, grids and scenes take only some of the rows and columns.
    int row_step_ = 1;
    int column_step_ = 1;

    // A column that is left out holds the point before it.
    std::vector<surface_point> last_row_points_;
};

} // namespace varquin
