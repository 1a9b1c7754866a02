// The two ways in which a column, a row and a height become a point in space and a pixel: on a plane that is
// scaled and turned, and on a sphere.
#pragma once

#include "threed/surface.h"

#include <optional>
#include <vector>

namespace varquin {

// The way from a point in space to its pixel. The viewer faces the middle of the image.
class camera {
public:
    // Plain points are quicker without rounding, and may lie a pixel off the other fills.
    enum class rounding { nearest, down };

    camera(const surface_setup& setup, double viewer_z);

    const vector3& view_vector() const { return view_vector_; }

    // The bad pixel for a point behind the viewer.
    point pixel_of(vector3 v, rounding rule) const;

    // The same in 16.16 fixed point, and without the adjust.
    point unadjusted_pixel_of(vector3_fixed v, rounding rule, bool& math_overflow) const;
    point adjusted(point pixel) const;

private:
    vector3 view_vector_;
    bool has_perspective_;
    bool viewer_overflows_ = false;
    vector3_fixed view_origin_fixed_;
    point adjust_;
};

class planar_projection {
public:
    explicit planar_projection(const surface_setup& setup);

    void start_row(int row) { row_ = row; }
    surface_point project(int column, double height, camera::rounding rule = camera::rounding::nearest) const;

    // Where a bar starts: the same place at height 0.
    point foot(int column) const;

    const matrix& view_matrix() const { return view_matrix_; }
    const matrix& unshifted_matrix() const { return unshifted_; }
    const camera& view() const { return camera_; }

private:
    struct placed_box;
    static placed_box place_box(const surface_setup& setup);
    planar_projection(const surface_setup& setup, const placed_box& box);

    vector3_fixed transform_fixed(int column, double height, bool& math_overflow) const;

    matrix unshifted_;
    matrix view_matrix_;
    matrix_fixed view_matrix_fixed_;
    bool matrix_overflows_ = false;
    camera camera_;
    bool fixed_point_;
    int row_ = 0;
};

// The corners of the box that holds every possible point: round the face at height 0, then round the top.
std::array<vector3, 8> image_box_corners(const surface_setup& setup);

// The sphere lies on its side: columns run along the latitude from pole to pole, and rows along the
// longitude.
class sphere_projection {
public:
    explicit sphere_projection(const surface_setup& setup);

    void start_row(int row);
    surface_point project(int column, double height) const;
    point foot(int) const { return center_; }

    const camera& view() const { return camera_; }

private:
    struct angle {
        float sin = 0;
        float cos = 0;
    };

    // Evenly spaced from the first, up to but without the last.
    struct angle_steps {
        angle_steps(int first_degrees, int last_degrees, int count);
        angle operator[](int index) const;

        float first;
        float step;
    };

    point perspective_pixel(vector3 v) const;

    surface_setup setup_;
    camera camera_;
    point center_;
    double radius_;
    double lowest_radius_;
    double radius_per_height_;
    double y_factor_;
    double x_factor_;
    std::vector<angle> latitudes_;
    angle_steps longitudes_;
    angle longitude_;
};

} // namespace varquin
