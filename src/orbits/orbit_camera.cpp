/*
 * Turns points of an orbit in space into pixels for one eye. The constructor builds a pure
 * rotation; points seen through rotated feed an orbit_extent, and center_on then adds the shift
 * and sets the viewer, after which place can be used. The matrix is kept in floating point and in
 * fixed point, and the type of the point picks between them.
 */
#include "orbits/orbit_camera.h"

namespace varquin {
namespace {

constexpr int shift = fixed_real::shift;

} // namespace

void orbit_extent::interval::learn(double value) {
    // The first finite value goes to low, not to high. It serves as the maximum only while high is
    // empty: 5, 3 gives 5, and 5, 3, 4 gives 4.
    first = first.value_or(value);
    if (value < low)
        low = value;
    else
        high = std::max(value, high.value_or(value));
}

void orbit_extent::learn(vector3 view) {
    x_.learn(view.x);
    y_.learn(view.y);
    z_.learn(view.z);
}

// perspective_ must stay declared before float_perspective_, which reads it. The eye shift turns
// pixels into units of the plane: 10 pixels on an image 800 pixels and 4 units wide give 0.05.
orbit_camera::orbit_camera(const user_settings& settings, const image_constants& image,
                           const eye_offsets& offsets)
    : perspective_(settings.three_d.perspective),
      // A viewer within the box magnifies beyond the range of fixed point.
      float_perspective_(perspective_ < 100 || settings.program.debug == debug_mode::float_perspective),
      eye_shift_{
          (image.corners.corner_xmax - image.corners.corner_xmin) * offsets.xshift_px / image.image_width,
          (image.corners.corner_ymax - image.corners.corner_ymin) * offsets.yshift_px / image.image_height},
      adjust_{offsets.xadjust_px, offsets.yadjust_px} {
    const three_d_settings& three_d = settings.three_d;
    rotate_matrix(three_d.x_rotation, three_d.y_rotation, three_d.z_rotation, matrix_);
    matrix_fixed_ = to_fixed(matrix_, shift);
}

vector3 orbit_camera::rotated(const orbit_point<double>& p) const {
    return vec_mat_mul({p.x, p.y, p.z}, matrix_);
}

vector3 orbit_camera::rotated(const orbit_point<fixed_real>& p) const {
    bool math_overflow = false;
    return from_fixed(transformed(p, math_overflow), shift);
}

vector3_fixed orbit_camera::transformed(const orbit_point<fixed_real>& p, bool& math_overflow) const {
    // The raw bits carry no flag, so an overflow from the orbit's own step is gathered here.
    math_overflow |= p.x.math_overflow() || p.y.math_overflow() || p.z.math_overflow();
    return long_vec_mat_mul({p.x.bits(), p.y.bits(), p.z.bits()}, matrix_fixed_, shift, math_overflow);
}

void orbit_camera::center_on(const orbit_extent& box) {
    const vector3 middle = (box.minima() + box.maxima()) / 2;
    // With z from -1 to 3 and perspective 50 the viewer gets z = -4 * 50 / 100 = -2, and the
    // translation below moves the box to between -4 and 0.
    view_vector_.z = (box.minima().z - box.maxima().z) * perspective_ / 100;
    translate_matrix(eye_shift_ - vector3{middle.x, middle.y, box.maxima().z}, matrix_);
    // The fixed-point copy must follow each change of matrix_, or the two overloads of place would
    // disagree.
    matrix_fixed_ = to_fixed(matrix_, shift);
}

landing orbit_camera::place(const orbit_point<double>& p, const orbit_screen<double>& screen) const {
    vector3 view = vec_mat_mul({p.x, p.y, p.z}, matrix_);
    if (perspective_ != 0)
        perspective_project(view, view_vector_);
    return screen.place(view.x, view.y, adjust_);
}

landing orbit_camera::place(const orbit_point<fixed_real>& p, const orbit_screen<fixed_real>& screen) const {
    bool math_overflow = false;
    vector3_fixed view = transformed(p, math_overflow);
    const vector3_fixed viewer = to_fixed(view_vector_, shift);
    if (perspective_ != 0 && float_perspective_) {
        vector3 exact = from_fixed(view, shift);
        perspective_project(exact, from_fixed(viewer, shift));
        view = to_fixed(exact, shift);
    } else if (perspective_ != 0) {
        long_persp(view, viewer, shift, math_overflow);
    }
    // The overflow travels on in x; a screen position that reports one becomes HUGE_VAL and counts
    // as lost.
    return screen.place(fixed_real::from_bits(view.x, math_overflow), fixed_real::from_bits(view.y), adjust_);
}

} // namespace varquin
