/*
 * Colours each pixel by the line piece its orbit lands on and by how many iterations that takes.
 * frothy_basin_setup() settles the parameters, the bailout limit and the palette, then returns a
 * froth_calc in floating or fixed point. That routine turns the pixel into a froth_point and steps
 * it until it escapes, lands on a piece or reaches the iteration limit. The number of the piece
 * and the count then go to froth_colors.
 */
#include "fractals/froth.h"

#include "palette/map_file.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {
namespace {

struct float_arithmetic {
    using number = double;

    static number from(double value) { return value; }
    static double to_double(number value) { return value; }
    static number product(number a, number b) { return a * b; }
    static number twice_product(number a, number b) { return 2 * a * b; }
    static bool in_range(number, number) { return true; }
    static bool escapes(number magnitude, const image_constants& image) {
        return magnitude >= image.bailout_limit;
    }
};

// The numbers have room to spare, so that one step from within the 32-bit range cannot overflow.
struct fixed_arithmetic {
    using number = std::int64_t;
    static constexpr int shift = 28;

    static number from(double value) { return to_fixed(value, shift); }
    static double to_double(number value) { return from_fixed(narrow(value), shift); }
    static number product(number a, number b) { return scale_down(a * b, shift); }
    // Shifting by one bit less doubles the product and keeps a bit that doubling afterwards would
    // lose.
    static number twice_product(number a, number b) { return scale_down(a * b, shift - 1); }
    // With 28 fraction bits the limit is just under 8. Two factors within it have a product below
    // 2^62, which fits 64 bits before it is scaled down.
    static bool in_range(number x, number y) { return std::max(std::abs(x), std::abs(y)) < INT32_MAX; }
    static bool escapes(number magnitude, const image_constants& image) {
        // A magnitude of 0 counts as an escape too, so a pixel exactly at the origin ends before
        // its first step.
        return magnitude >= image.bailout_limit_fixed || magnitude <= 0;
    }
};

template <class Arithmetic>
struct froth_point : Arithmetic {
    using Arithmetic::from, Arithmetic::product, Arithmetic::in_range;
    static constexpr double map_constant = 1.02871376822;

    typename Arithmetic::number x;
    typename Arithmetic::number y;

    explicit froth_point(complex_double z) : x(from(z.x)), y(from(z.y)) {}

    // z' = z^2 - (1 + A i) conj(z).
    void step() {
        // With two steps per iteration, the second may start from a point that the first has
        // thrown out of range. Such a point is left as it is, so that no product overflows, and
        // escaped() reports it afterwards.
        if (!in_range(x, y))
            return;
        const auto a = from(map_constant);
        const auto next_x = product(x, x) - product(y, y) - x - product(a, y);
        // This needs the old x, so the new one waits in `next_x`.
        y = Arithmetic::twice_product(x, y) - product(a, x) + y;
        x = next_x;
    }

    bool escaped(const image_constants& image) const {
        // The range test comes first, so that squares are formed only of numbers that fit.
        return !in_range(x, y) || Arithmetic::escapes(product(x, x) + product(y, y), image);
    }

    // The half of a triangle's side that the point lies on, numbered 1 to 6, or 0.
    int segment() const {
        const auto on_line = [&](auto line_y) { return std::abs(line_y - y) < from(1e-6); };
        const auto between = [&](double low, double high) { return from(low) < x && x < from(high); };
        // On this line a step keeps y, because 2xy and the term in `map_constant` cancel, and x
        // becomes x^2 - x - 0.7937. The halves meet at the fixed point x = -0.3393 and swap at
        // each step: x = 0 (half 2) goes to -0.7937 (half 1), and that to 0.63 (half 2).
        if (on_line(from(0.51435688411)) && between(-1.0436890127, 1.33928675524))
            return x >= from(-0.33928675522) ? 2 : 1;
        const auto rise = product(from(1.7320508075688772), x);
        // A step carries this line onto the third one and back, so the other two attractors each
        // have a piece on both lines: 3 with 4, and 5 with 6. A point on the line but outside its
        // pieces gives 0.
        if (on_line(rise - from(map_constant)))
            return between(0.61508950585, 0.9672906346) ? 4 : between(-0.22419724936, 0.61508950585) ? 6 : 0;
        if (on_line(-rise - from(map_constant)))
            return between(-1.11508950586, -0.27580275066) ? 3
                   : between(-0.27580275066, 0.0763983781) ? 5
                                                           : 0;
        return 0;
    }
};

// Each attractor has a band of colours, shaded by how long the capture took.
struct froth_colors {
    bool froth_six; // with two steps at a time, each of the three attractors falls into two
    bool froth_alt_shading;
    int num_colors;
    int maxiter;

    // Colour 0 stays outside the bands: 256 colours give 255 / 3 = 85 shades, or 42 with six
    // attractors.
    int froth_shades() const { return (num_colors - 1) / (froth_six ? 6 : 3); }

    int color_of(int segment, int iterations) const {
        // Two steps at a time never leave a half, so each counts by itself. Otherwise 1 and 2
        // become attractor 1, 3 and 4 become 2, 5 and 6 become 3.
        const int attractor = froth_six ? segment : (segment + 1) / 2;
        if (num_colors < 16)
            return attractor;
        if (num_colors >= 256) {
            const int shade =
                froth_alt_shading ? narrow(std::int64_t{froth_shades()} * iterations / maxiter) : iterations;
            // Attractor 2 of three, reached after 20 iterations without the alternative shading,
            // gets 20 + 85 = 105. Captures slower than the number of shades share the last one.
            return std::clamp(shade, 1, froth_shades()) + (attractor - 1) * froth_shades();
        }
        // The shades end at the squares of 1/5, 2/5, 3/5 and 4/5 of the iteration limit.
        const std::int64_t share = std::int64_t{iterations} * 65536 / maxiter;
        if (froth_six)
            return 1 + (share > 10485) + 2 * (attractor - 1);
        // With a limit of 150, 10 iterations make a share of 4369, which passes only the first
        // threshold, so attractor 3 gets 1 + 1 + 10 = 12. The highest colour is 15.
        return 1 + (share > 2621) + (share > 10485) + (share > 23592) + (share > 41942) + 5 * (attractor - 1);
    }
};

template <class Arithmetic>
class froth_calc final : public pixel_routine {
public:
    // The routine keeps references into the calculation, which must outlive it. The colours are
    // copied, since the set-up passes a local.
    froth_calc(const calculation& calc, const froth_colors& colors)
        : image_(calc.image), orbits_(calc.orbits), keys_(calc.keys), colors_(colors) {}

    std::optional<int> color_of(point pixel) override {
        froth_point<Arithmetic> z(image_.pixel_point(pixel));
        int iterations = 0;
        int segment = 0;
        bool escaped = z.escaped(image_);
        while (!keys_.key_pressed_after(1) && !escaped && segment == 0 && iterations < image_.maxiter) {
            z.step();
            if (colors_.froth_six)
                z.step();
            ++iterations;
            escaped = z.escaped(image_);
            segment = escaped ? 0 : z.segment();
            if (orbits_.switched_on) {
                orbits_.plot_orbit_float({Arithmetic::to_double(z.x), Arithmetic::to_double(z.y)});
                keys_.key_pressed();
            }
        }
        orbits_.scrub_orbit();
        // A key ends the loop as well. The pixel then has no result, and neither the count nor the
        // remembered colour changes.
        if (keys_.peek_key() != no_key)
            return std::nullopt;

        iterations_done = iterations;
        if (segment != 0)
            remembered_color_ = colors_.color_of(segment, iterations) & image_.color_mask();
        // A captured orbit returns the colour just stored, one at the limit that of an earlier
        // pixel. The picture thus depends on the order in which pixels are computed.
        return segment != 0 || iterations >= image_.maxiter ? remembered_color_ : 0;
    }

private:
    const image_constants& image_;
    orbit_display& orbits_;
    keyboard& keys_;
    froth_colors colors_;
    int remembered_color_ = 0; // an orbit that never settles takes the colour of the last one that did
};

// The user's own colours are left alone, and this map does not count as such.
void load_froth_map(calculation& calc, bool froth_six) {
    palette_state& colors = calc.colors;
    if (colors.palette_changed != palette_origin::unchanged || colors.num_colors < 16)
        return;
    // This gives froth3.map or froth6.map for 256 colours and more, froth316.map or froth616.map
    // for 16 to 255.
    const std::string name =
        fmt::format("froth{}{}.map", froth_six ? 6 : 3, colors.num_colors < 256 ? "16" : "");
    if (read_map_file(name, calc.settings.program.fractdir, colors, calc.user)) {
        // With the mark back at `unchanged`, the next set-up passes the test above and can load
        // another map.
        colors.palette_changed = palette_origin::unchanged;
        calc.user.store_palette();
    }
}

} // namespace

image_plan frothy_basin_setup(calculation& calc) {
    image_constants& image = calc.image;
    type_params& params = calc.settings.iteration.params;
    if (params[0] != 6)
        params[0] = 3;
    const froth_colors colors{params[0] == 6, params[1] != 0, image.num_colors, image.maxiter};
    // The line pieces reach out to |z|^2 of about 2.06, at x = 1.339 and y = 0.514. A limit below
    // that would end orbits before segment() could find them.
    image.set_bailout_limit(std::max(image.bailout_limit, 6.0));
    load_froth_map(calc, colors.froth_six);
    // This is the first shade of the third attractor: 171 with 256 colours, 11 with 16.
    calc.orbits.orbit_point_color =
        !colors.froth_six && image.num_colors >= 16 ? colors.froth_shades() * 2 + 1 : image.color_mask();

    if (image.integer_math)
        return {.pixels = std::make_unique<froth_calc<fixed_arithmetic>>(calc, colors)};
    return {.pixels = std::make_unique<froth_calc<float_arithmetic>>(calc, colors)};
}

} // namespace varquin
