// Writes a surface to a scene file as a mesh of triangles, and shows the mesh as a wire frame.
#pragma once

#include "image/keyboard.h"
#include "threed/output_file.h"
#include "threed/scene_writer.h"
#include "threed/surface_painter.h"

namespace varquin {

class scene_output {
public:
    scene_output(const surface_setup& setup, const color_table& palette, const std::string& name, host& user);

    // False, once the user has been told, when the file could not be created or written.
    bool is_good() const { return file_.is_good(); }

    // Triangles that lie flat at this depth are left out: a ray tracer has better ways to make water.
    float water_depth = 0;

    void start_row(int row);
    void add_point(const cell& corners, surface_painter& painter);
    void end_row();

    // False when the file could not be written, or a key stopped it; an incomplete file is never kept.
    bool finish(bool drawing_complete, keyboard& keys);

private:
    bool is_water(const surface_point& corner) const;
    scene_triple scaled(const surface_point& corner) const;
    void add_triangle(const surface_point& a, const surface_point& b, const surface_point& c);

    const surface_setup setup_;
    const color_table& palette_;
    output_file file_;
    std::unique_ptr<scene_writer> writer_;
    bool in_strip_ = false;
    int triangle_count_ = 0;
    int count_before_strip_ = 0;
};

} // namespace varquin
