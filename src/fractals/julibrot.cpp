/*
 * Draws a solid made of a stack of planes, each with its own constant for the orbit formula. For
 * each pixel, `perspective` lays a line from the eye through the screen, and julibrot_zline()
 * follows it from plane to plane until an orbit lasts to the iteration limit. That plane's number
 * becomes the colour, and a pixel whose line finds none is left untouched. draw_julibrot() checks
 * the settings and loads the colours before julibrot_painter starts. The arithmetic is a template
 * parameter, so floating and fixed point share this path.
 */
#include "fractals/julibrot.h"

#include "fractals/classic.h"
#include "fractals/classic_orbits.h"
#include "fractals/function_orbits.h"
#include "fractals/quaternion_orbits.h"
#include "fractals/type_maps.h"
#include "palette/map_file.h"

#include <algorithm>

namespace varquin {
namespace {

// Lengths on the screen and in the complex plane differ only in fixed point, where they have 16 and
// `fixed_shift` fraction bits. The first factor of a product is a length on the screen.
struct float_arithmetic {
    using number = double;
    using pair = complex_double;

    static number screen(double length) { return length; }
    static number plane(double length) { return length; }
    static number product(number a, number b) { return a * b; }
    static number quotient(number a, number b) { return a / b; }
    static number sum(number a, number b) { return a + b; }
    static number difference(number a, number b) { return a - b; }

    static void start(orbit_state& orbit, pair z, pair c, const image_constants&) {
        orbit.old_z = orbit.orbit_temp = z;
        orbit.orbit_constant = c;
    }
};

// What does not fit saturates, and so lies where every orbit escapes.
struct fixed_arithmetic {
    using number = fixed;
    using pair = complex_fixed;

    // The number of fraction bits depends on the image, so plane() needs an object, while the
    // other operations are static.
    int fixed_shift;

    static number screen(double length) { return to_fixed(length, 16); }
    number plane(double length) const { return to_fixed(length, fixed_shift); }
    // Dropping 16 bits leaves the scale of the second factor. With a `fixed_shift` of 29, 1.5 on
    // the screen times 0.5 in the plane is 98304 * 268435456 / 65536 = 402653184, which is 0.75.
    // The overflow flag can be ignored because the result saturates.
    static number product(number a, number b) {
        bool overflow = false;
        return fixed_multiply(a, b, 16, overflow);
    }
    static number quotient(number a, number b) {
        bool overflow = false;
        return fixed_divide(a, b, 16, overflow);
    }
    // The sum is formed in 64 bits and then narrowed, so it cannot wrap round to the other sign.
    static number sum(number a, number b) { return narrow(std::int64_t{a} + b); }
    static number difference(number a, number b) { return narrow(std::int64_t{a} - b); }

    static void start(orbit_state& orbit, pair z, pair c, const image_constants&) {
        orbit.old_z_fixed = z;
        orbit.orbit_constant_fixed = c;
    }
};

// The starting value and the constant in the nearest plane, and how each changes from plane to plane.
template <class Arithmetic>
struct line_of_sight {
    typename Arithmetic::pair z, z_step, c, c_step;
    int planes;
};

// Finds the first plane in which the orbit does not escape. Nothing when there is none, or after a key.
template <class Arithmetic>
using zline_routine = std::optional<int> (*)(line_of_sight<Arithmetic>, const image_constants&, keyboard&);

// The formula and the start are template arguments, so that each pairing is compiled as a loop of
// its own with the calls inlined. The line is taken by value, as it is moved along in place.
template <class Arithmetic, auto Step, auto Start = Arithmetic::start>
[[gnu::flatten]] std::optional<int> julibrot_zline(line_of_sight<Arithmetic> line,
                                                   const image_constants& image, keyboard& keys) {
    constexpr auto sum = Arithmetic::sum;
    for (int plane = 0; plane < line.planes; ++plane) {
        // Each plane starts with a fresh state, so nothing is carried over from the orbit before.
        orbit_state orbit;
        Start(orbit, line.z, line.c, image);
        int count = 0;
        for (; count < image.maxiter; ++count) {
            // A key gives the same result as a line that misses. The callers tell the two apart by
            // looking at the keyboard.
            if (keys.key_pressed_after(1))
                return std::nullopt;
            if (Step(orbit, image))
                break;
        }
        // The count gets this far only if no step ended the orbit, which puts the plane inside the
        // solid.
        if (count >= image.maxiter)
            return plane;
        // Plane k lies k steps from the first, and the last is one step short of the far end. With
        // 4 planes and a constant going from 1 to 0, the planes have 1, 0.75, 0.5 and 0.25.
        line.z = {sum(line.z.x, line.z_step.x), sum(line.z.y, line.z_step.y)};
        line.c = {sum(line.c.x, line.c_step.x), sum(line.c.y, line.c_step.y)};
    }
    return std::nullopt;
}

// Here the line's z and c together are the starting value, and the parameters are the constant.
void start_four_components(orbit_state& orbit, complex_double z, complex_double c,
                           const image_constants& image) {
    orbit.old_z = z;
    orbit.orbit_temp = c;
    orbit.orbit_constant = image.complex_param1;
}

template <auto Step, auto Start = float_arithmetic::start>
constexpr zline_routine<float_arithmetic> float_zline = julibrot_zline<float_arithmetic, Step, Start>;

// Gives the routine for the orbit type, or null for a type that has none, which refusal() turns
// into a message. A further type needs a case here.
zline_routine<float_arithmetic> float_zline_for(const calculation& calc) {
    using enum fractal_id;
    switch (calc.settings.julibrot.julibrot_orbit_type) {
    case julia_float: return float_zline<mandel_orbit_float>;
    case julia4_float: return float_zline<mandel4_orbit_float>;
    case lambda_float: return float_zline<lambda_orbit_float>;
    case barnsleyj1_float: return float_zline<barnsley1_orbit_float>;
    case barnsleyj2_float: return float_zline<barnsley2_orbit_float>;
    case barnsleyj3_float: return float_zline<barnsley3_orbit_float>;
    case manowarj_float: return float_zline<manowar_orbit_float>;
    case julzzpwr: return float_zline<zz_power_orbit_float>;
    case julzpower_float:
        // The step is chosen once here and not tested again at every iteration.
        return uses_integer_power(calc) ? float_zline<z_power_orbit_float>
                                        : float_zline<complex_power_orbit_float>;
    case lambdafn_float: return float_zline<lambdafn_orbit_float>;
    case julfn_plus_zsqrd_float: return float_zline<fn_plus_zsqrd_orbit_float>;
    case julfn_plus_exp_float: return float_zline<fn_plus_exp_orbit_float>;
    case quat:
    case quatjul: return float_zline<quaternion_orbit_float, start_four_components>;
    case hypercomplex:
    case hypercomplexj: return float_zline<hypercomplex_orbit_float, start_four_components>;
    default: return nullptr;
    }
}

// Fixed point has routines for these two types only, and others end in the same message as above.
zline_routine<fixed_arithmetic> fixed_zline_for(const calculation& calc) {
    switch (calc.settings.julibrot.julibrot_orbit_type) {
    case fractal_id::julia4: return julibrot_zline<fixed_arithmetic, mandel4_orbit_int>;
    case fractal_id::barnsleyj3: return julibrot_zline<fixed_arithmetic, barnsley3_orbit_int>;
    default: return nullptr;
    }
}

// Where the line from an eye through a point of the screen passes through the stack of planes.
template <class Arithmetic>
class perspective : Arithmetic {
public:
    using typename Arithmetic::number;
    using typename Arithmetic::pair;

    // Turns the settings into the factors that all lines share. An origin of 8, a depth of 8 and a
    // distance of 24 put the near face at 8 - 4 = 4 and make `depth_` 1/3. Distance, width, height
    // and number of planes are divisors, so refusal() has to run first. The x scale is negative
    // and the y scale positive: line_through() negates the offset, which leaves x running to the
    // right and y growing towards the top rows.
    perspective(Arithmetic math, const julibrot_settings& solid, const view_corners& view)
        : Arithmetic(math), planes_(solid.julibrot_z_pixels), dist_(math.screen(solid.julibrot_dist)),
          near_(math.screen(solid.julibrot_origin - solid.julibrot_depth / 2)),
          depth_(math.quotient(math.screen(solid.julibrot_depth), dist_)),
          centre_{math.plane((view.corner_xmin + view.corner_xmax) / 2),
                  math.plane((view.corner_ymin + view.corner_ymax) / 2)},
          scale_{math.plane((view.corner_xmin - view.corner_xmax) / solid.julibrot_width),
                 math.plane((view.corner_ymax - view.corner_ymin) / solid.julibrot_height)},
          c_{math.plane(solid.julibrot_x_to), math.plane(solid.julibrot_y_to)},
          c_step_{math.plane((solid.julibrot_x_from - solid.julibrot_x_to) / planes_),
                  math.plane((solid.julibrot_y_from - solid.julibrot_y_to) / planes_)} {}

    line_of_sight<Arithmetic> line_through(pair at, pair eye) const {
        line_of_sight<Arithmetic> line{{}, {}, c_, c_step_, planes_};
        // Both axes follow the same rule, so one loop serves them through member pointers.
        for (const auto axis : {&pair::x, &pair::y}) {
            const number slant = this->difference(eye.*axis, at.*axis);
            // With the figures above, an eye at 0 and a point at 3, the slant is -3 and the offset
            // -3 * 4 / 24 - 3 = -3.5. Corners from -2 to 2 over a width of 10 make the scale -0.4,
            // so z starts at 1.4.
            const number offset =
                this->difference(this->quotient(this->product(slant, near_), dist_), at.*axis);
            line.z.*axis = this->sum(this->product(offset, scale_.*axis), centre_.*axis);
            // In the same example z moves by -3 / 3 * -0.4 = 0.4 over the whole depth, up to 1.8.
            // Dividing by the planes comes last, which keeps rounding small in a step that is
            // added again and again.
            line.z_step.*axis = this->product(this->product(slant, depth_), scale_.*axis) / planes_;
        }
        return line;
    }

private:
    // The order of these members matters: the constructor works out `depth_` from `dist_`, and
    // `c_step_` from `planes_`.
    int planes_;
    number dist_;
    number near_;
    number depth_; // as a share of the viewing distance
    pair centre_;
    pair scale_;
    pair c_;
    pair c_step_;
};

// Nearer is brighter. For red and blue glasses each eye has one half of the map.
int depth_color(int plane, int planes, julibrot_mode mode, bool right_eye) {
    // The result runs from 1 to 254, so the solid never takes colour 0 in these modes. Of 128
    // planes, the first gives 1 and the last 127 * 254 / 128 + 1 = 253. The product is formed in
    // 64 bits because the number of planes has no upper limit here.
    if (mode != julibrot_mode::red_blue)
        return narrow(std::int64_t{plane} * 254 / planes) + 1;
    const int shade = narrow(std::int64_t{plane} * 128 / planes);
    // The right eye gets 254 down to 128, the left 127 down to 0. Of 128 planes, the first gives
    // 254 or 127 and the last 128 or 0.
    return right_eye ? 255 - std::max(shade, 1) : 127 - shade;
}

template <class Arithmetic>
class julibrot_painter {
public:
    using number = typename Arithmetic::number;

    // The painter refers to the calculation and its settings, which must outlive it. Each eye sits
    // half the eye distance from the middle, and a single eye sits in the middle.
    julibrot_painter(const calculation& calc, Arithmetic math, zline_routine<Arithmetic> zline)
        : calc_(calc), solid_(calc.settings.julibrot), mode_(calc.settings.options.julibrot_3d_mode),
          zline_(zline), view_(math, solid_, calc.image.corners),
          eye_offset_(mode_ == julibrot_mode::monocular ? 0 : solid_.julibrot_eyes / 2) {}

    // Works from the middle outwards, and ends at the first pair of rows that misses the solid.
    void draw() {
        const int height = calc_.image.image_height;
        const number step = Arithmetic::screen(solid_.julibrot_height / height);
        // An odd height leaves a middle row without a partner, so it is drawn alone.
        if (height % 2 != 0)
            draw_rows(height / 2, 0, false);
        number y = 0;
        for (int row = height / 2 - 1; row >= 0; --row, y = Arithmetic::difference(y, step)) {
            // The innermost pair may miss without ending the picture. From the next pair on, a
            // miss is taken as the edge of the solid. A waiting key ends the work in the same way,
            // since draw_rows() then stops before its first pixel and reports no hit.
            if (!draw_rows(row, y, true) && row != height / 2 - 1)
                return;
        }
    }

private:
    // Draws a row, and with it the one opposite. True when any of their pixels shows the solid.
    bool draw_rows(int row, number y, bool with_opposite) {
        const point last{calc_.image.image_width - 1, calc_.image.image_height - 1};
        const number step = Arithmetic::screen(solid_.julibrot_width / calc_.image.image_width);
        const auto minus = [](number value) { return Arithmetic::difference(0, value); };
        bool hit = false;
        number x = minus(Arithmetic::screen(solid_.julibrot_width) / 2);
        for (int col = 0; col <= last.x && calc_.keys.peek_key() == no_key;
             ++col, x = Arithmetic::sum(x, step)) {
            // The call stands on the right of `|=` and not of `||`, because the pixel has to be
            // drawn even when the row already has a hit.
            hit |= draw_pixel({col, row}, {x, y});
            // The partner is the point turned half way round the centre: at 640 by 480, pixel (10,
            // 239) goes with (629, 240), and both coordinates change sign.
            if (with_opposite)
                hit |= draw_pixel({last.x - col, last.y - row}, {minus(x), minus(y)});
        }
        return hit;
    }

    bool draw_pixel(point pixel, typename Arithmetic::pair at) {
        // With red and blue glasses the eyes share the picture like a chessboard: pixel (3, 5)
        // belongs to the right eye, (3, 4) to the left.
        const bool right_eye = mode_ == julibrot_mode::red_blue ? (pixel.x + pixel.y) % 2 == 0
                                                                : mode_ == julibrot_mode::right_eye;
        const number eye = Arithmetic::screen(right_eye ? eye_offset_ : -eye_offset_);
        const std::optional<int> plane = zline_(view_.line_through(at, {eye, 0}), calc_.image, calc_.keys);
        if (plane)
            calc_.canvas.put_color(pixel.x, pixel.y,
                                   depth_color(*plane, solid_.julibrot_z_pixels, mode_, right_eye));
        return plane.has_value();
    }

    const calculation& calc_;
    const julibrot_settings& solid_;
    julibrot_mode mode_;
    zline_routine<Arithmetic> zline_;
    perspective<Arithmetic> view_;
    double eye_offset_;
};

// Returns the reason why the solid cannot be drawn, or nothing. The zeros it rejects would be
// divisors in `perspective`. A depth of 0 passes, as nothing is divided by it.
std::optional<std::string_view> refusal(const julibrot_settings& solid, bool orbit_known) {
    if (!orbit_known)
        return "This orbit type cannot be used for a julibrot.";
    if (solid.julibrot_z_pixels < 1)
        return "A julibrot needs at least 1 z pixel.";
    if (solid.julibrot_dist == 0 || solid.julibrot_width == 0 || solid.julibrot_height == 0)
        return "The screen height, width and distance\nof a julibrot must not be 0.";
    return std::nullopt;
}

template <class Arithmetic>
image_status draw_julibrot(calculation& calc, Arithmetic math, zline_routine<Arithmetic> zline) {
    // This has to come before the map is read and the painter is built, so that a refused solid
    // leaves the palette alone.
    if (const auto reason = refusal(calc.settings.julibrot, zline != nullptr)) {
        calc.user.show_message(message_kind::notice, *reason);
        return image_status::parameters_changed;
    }
    const bool glasses = calc.settings.options.julibrot_3d_mode == julibrot_mode::red_blue;
    // If the map cannot be read, nothing is drawn and the palette is not stored.
    if (!read_map_file(glasses ? glasses_map_name : altern_map_name, calc.settings.program.fractdir,
                       calc.colors, calc.user))
        return image_status::parameters_changed;
    calc.user.store_palette();

    julibrot_painter(calc, math, zline).draw();
    // A waiting key means that the picture may be unfinished. No position is kept, so it has to be
    // drawn again from the start.
    return calc.keys.peek_key() == no_key ? image_status::complete : image_status::not_resumable;
}

} // namespace

image_status julibrot_calc_float(calculation& calc) {
    return draw_julibrot(calc, float_arithmetic{}, float_zline_for(calc));
}

image_status julibrot_calc_fixed(calculation& calc) {
    // The arithmetic carries the image's number of fraction bits into the perspective, where the
    // corners and the constants are converted.
    return draw_julibrot(calc, fixed_arithmetic{calc.image.fixed_shift}, fixed_zline_for(calc));
}

} // namespace varquin
