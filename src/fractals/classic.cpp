/*
 * Builds the image plan of each classic escape-time type by pairing a routine that starts an orbit
 * at a pixel with a step from classic_orbits.h. Both are template arguments, so each pair becomes
 * its own orbit routine. The set-ups then adjust what the general Mandelbrot or Julia plan cannot
 * know: symmetry, finite attractors, a coefficient shared by the whole image, or a faster pixel
 * routine. Some also change `calc.image`, and they do so before they make the plan.
 */
#include "fractals/classic.h"

#include "engine/fast_path.h"
#include "fractals/classic_orbits.h"
#include "fractals/setups.h"

namespace varquin {
namespace {

// The power z0^(n - 1) of the starting value, for an exponent n of at least 1.
void cscale_mandel_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    // The start routine has to run first, because the coefficient is a power of the `old_z` that
    // it sets.
    mandel_style_per_pixel_float(orbit, image);
    orbit.cscale_coefficient = complex_int_power(orbit.old_z, image.int_exponent - 1);
}

// In fixed point, 1 is `1 << shift`. The first two cases do no arithmetic and so cannot overflow;
// the others report overflow through `math_overflow`. Callers keep n at 0 or above.
complex_fixed cscale_power(complex_fixed z, int n, int shift, bool& math_overflow) {
    switch (n) {
    case 0: return {1 << shift, 0};
    case 1: return z;
    case 2: return fixed_square(z, shift, math_overflow);
    default: return fixed_complex_int_power(z, n, shift, math_overflow);
    }
}

// An overflow in the coefficient is recorded in the orbit itself, as one in a step would be.
void cscale_mandel_per_pixel_int(orbit_state& orbit, const image_constants& image) {
    mandel_style_per_pixel_int(orbit, image);
    orbit.cscale_coefficient_fixed =
        cscale_power(orbit.old_z_fixed, image.int_exponent - 1, image.fixed_shift, orbit.math_overflow);
}

// z0^(z0 - 1).
void cscale_power_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    mandel_per_pixel_float(orbit, image);
    orbit.cscale_coefficient = complex_power(orbit.old_z, orbit.old_z - 1);
}

// c^(w - 1), for the complex w of parameters 3 and 4.
void cscale_complex_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    // The coefficient depends on c alone, so the offset `complex_param1` moves the start of the
    // orbit without changing the scale.
    orbit.orbit_constant = image.pixel_point(orbit.pixel);
    orbit.old_z = orbit.orbit_constant + image.complex_param1;
    orbit.cscale_coefficient = complex_power(orbit.orbit_constant, image.complex_param2 - 1);
}

// The derivative of z (1 - z) is 1 - 2z, which vanishes at 0.5. An orbit started at 0 would stay
// there for every c, since c * 0 * (1 - 0) = 0.
void lambda_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    start_at_critical_point({0.5, 0}, orbit, image);
}

// Both magnet steps square a quotient. A zero of its numerator is therefore a critical point, and
// the value that follows it is 0.
void magnet_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    start_at_critical_point({0, 0}, orbit, image);
}

// Replaces nothing but the pixel routine, so the symmetry and the starting state chosen by the
// set-up stay in the plan.
image_plan with_fast_path(const calculation& calc, image_plan plan) {
    if (fast_path_applies(calc.settings, calc.image))
        plan.pixels = make_fast_mandel_pixel(calc);
    return plan;
}

// The comparison is exact and includes the imaginary part: 3 + 0i passes with an `int_exponent` of
// 3, while 2.5 and 3 + 1i do not.
bool has_whole_exponent(const image_constants& image) {
    return image.complex_param2 == complex_double{static_cast<double>(image.int_exponent), 0};
}

// The choice is made once for the image, so no orbit step has to test the exponent.
template <auto Start>
std::unique_ptr<orbit_routine> power_routine(const calculation& calc) {
    return uses_integer_power(calc) ? make_orbit_routine<Start, z_power_orbit_float>()
                                    : make_orbit_routine<Start, complex_power_orbit_float>();
}

template <auto Start, auto Step>
image_plan quorbmandel_plan(calculation& calc) {
    // The start routines read the exponent from `calc.image` and take the power n - 1, so the
    // limit is stored there before any pixel starts.
    const int exponent = calc.image.int_exponent = std::max(calc.image.int_exponent, 1);
    image_plan plan = mandel_plan<Start, Step>(calc);
    // For even n, negating c also negates c^(n - 1), and the whole orbit just changes sign: with n
    // = 2, -c z^2 - c is the negative of c z^2 + c. That adds the second axis. For odd n the
    // coefficient keeps its sign and one axis is left.
    plan.calc_symmetry =
        exponent % 2 != 0 ? symmetry_code::x_axis_no_params : symmetry_code::xy_axes_no_params;
    return plan;
}

// The attractor search comes last because it follows orbits of this plan, and their steps need the
// coefficient in `plan.start`.
template <auto Start, auto Step>
image_plan cscale_julia_plan(calculation& calc, complex_double coefficient,
                             complex_fixed coefficient_fixed = {}) {
    image_plan plan = julia_plan(calc, make_orbit_routine<Start, Step>(), {});
    plan.start.cscale_coefficient = coefficient;
    plan.start.cscale_coefficient_fixed = coefficient_fixed;
    find_julia_attractors(calc, plan, {});
    return plan;
}

template <auto Step>
image_plan cscale_power_plan(const calculation& calc) {
    image_plan plan = mandel_plan<cscale_power_per_pixel_float, Step>(calc);
    // With flip as fn1 the image cannot be mirrored, whatever symmetry the general plan chose.
    if (calc.settings.iteration.fn_index[0] == fn_id::flip)
        plan.calc_symmetry = symmetry_code::none;
    return plan;
}

// In the magnet types 1 attracts as well as infinity.
constexpr finite_attractor magnet_attractor{{1, 0}, 1};

// An orbit that settles at 1 never reaches the bailout, so the plan has to name that point. For
// magnet1, z = 1 gives the quotient c / c, which maps 1 to itself.
template <auto Step>
image_plan magnet_mandel_plan(const calculation& calc) {
    image_plan plan = mandel_plan<magnet_per_pixel_float, Step>(calc);
    plan.attractors = {magnet_attractor};
    return plan;
}

template <auto Step>
image_plan magnet_julia_plan(calculation& calc) {
    image_plan plan = julia_plan(calc, make_orbit_routine<julia_per_pixel_float, Step>(), {});
    // The assignment replaces the whole list, so it has to come before the search, or it would
    // discard what the search had put there.
    plan.attractors = {magnet_attractor};
    find_julia_attractors(calc, plan, {});
    return plan;
}

} // namespace

// Testing `int_exponent` alone would not do, because an exponent such as 2.5 or 2 + 1i needs the
// general power.
bool uses_integer_power(const calculation& calc) {
    return has_whole_exponent(calc.image) && calc.settings.program.debug != debug_mode::complex_power_only;
}

image_plan mandel_setup_float(calculation& calc) {
    return with_fast_path(calc, mandel_plan<mandel_per_pixel_float, mandel_orbit_float>(calc));
}

image_plan julia_setup_float(calculation& calc) {
    image_plan plan = julia_plan<julia_per_pixel_float, mandel_orbit_float>(calc);
    // A Mandelbrot orbit is one step ahead at its start, and this evens out the colours of the two.
    plan.start.color_iter = -1;
    return with_fast_path(calc, std::move(plan));
}

// There is no test for the fast path and no general orbit routine to fall back on. The members not
// named here keep their defaults.
image_plan quadratic_setup_int(calculation& calc) {
    return {.calc_symmetry = calc.row.symmetry, .pixels = make_fast_mandel_pixel(calc)};
}

image_plan manzpower_setup(calculation& calc) {
    image_plan plan = mandel_plan(calc, power_routine<mandel_style_per_pixel_float>(calc));
    // A complex exponent breaks the mirror image. With an odd whole one, negating z and c negates
    // the result, as in (-z)^3 - c = -(z^3 + c), which gives both axes. Other exponents keep the
    // symmetry of the general plan.
    if (calc.image.complex_param2.y != 0)
        plan.calc_symmetry = symmetry_code::none;
    else if (has_whole_exponent(calc.image) && calc.image.int_exponent % 2 != 0)
        plan.calc_symmetry = symmetry_code::xy_axes_no_params;
    return plan;
}

image_plan julzpower_setup(calculation& calc) {
    image_plan plan =
        julia_plan(calc, power_routine<julia_per_pixel_float>(calc), {calc.image.complex_param1});
    // For an even whole exponent z and -z have the same next point, so the symmetry of the general
    // plan holds. It is lost for odd and for fractional ones.
    if (!has_whole_exponent(calc.image) || calc.image.int_exponent % 2 != 0)
        plan.calc_symmetry = symmetry_code::none;
    return plan;
}

image_plan quorbmandel_setup(calculation& calc) {
    return quorbmandel_plan<cscale_mandel_per_pixel_float, cscale_orbit_float>(calc);
}

image_plan quorbmandel_setup_int(calculation& calc) {
    return quorbmandel_plan<cscale_mandel_per_pixel_int, cscale_orbit_int>(calc);
}

// The limit of 1 can stay local here, since `cscale_orbit_float` takes the finished coefficient
// and does not read `int_exponent`.
image_plan quorbjulia_setup(calculation& calc) {
    const complex_double power =
        complex_int_power(calc.image.complex_param1, std::max(calc.image.int_exponent, 1));
    return cscale_julia_plan<julia_per_pixel_float, cscale_orbit_float>(calc, power);
}

image_plan quorbjulia_setup_int(calculation& calc) {
    const image_constants& image = calc.image;
    bool overflow = false; // a saturated coefficient overflows again in every orbit
    const complex_fixed power = cscale_power(to_fixed(image.complex_param1, image.fixed_shift),
                                             std::max(image.int_exponent, 1), image.fixed_shift, overflow);
    // The floating-point coefficient is left empty, because `cscale_orbit_int` reads the fixed
    // one.
    return cscale_julia_plan<julia_per_pixel_int, cscale_orbit_int>(calc, {}, power);
}

// The power that `cscale_complex_per_pixel_float` takes for each pixel is the same for the whole
// image here, with `complex_param1` as its base.
image_plan cmplxquorbjul_setup(calculation& calc) {
    const complex_double power = complex_power(calc.image.complex_param1, calc.image.complex_param2 - 1);
    return cscale_julia_plan<julia_per_pixel_float, cscale_orbit_float>(calc, power);
}

// 0 is a fixed point of c z (1 - z), and 0.5 is its critical point, whose orbit is drawn to an
// attracting cycle if there is one.
image_plan lambda_setup(calculation& calc) {
    return julia_plan(calc, make_orbit_routine<julia_per_pixel_float, lambda_orbit_float>(),
                      {{0, 0}, {0.5, 0}});
}

// A `periodicity_check` other than 1 is left as it is.
image_plan spider_setup(calculation& calc) {
    // While c drifts, an orbit can come very near an earlier point without being in a cycle.
    if (calc.image.periodicity_check == 1)
        calc.image.periodicity_check = 4;
    return mandel_plan<mandel_per_pixel_float, spider_orbit_float>(calc);
}

image_plan sierpinski_setup(calculation& calc) {
    calc.image.periodicity_check = 0;
    return mandel_plan<julia_per_pixel_float, sierpinski_orbit_float>(calc);
}

// The step has its own end for orbits near the unit circle, and like the sierpinski step it reads
// no `orbit_constant`.
image_plan unity_setup(calculation& calc) {
    calc.image.periodicity_check = 0;
    return mandel_plan<julia_per_pixel_float, unity_orbit_float>(calc);
}

image_plan mandel4_setup(calculation& calc) {
    return mandel_plan<mandel_per_pixel_float, mandel4_orbit_float>(calc);
}

// Start and step must use the same arithmetic: `mandel4_orbit_int` works on `old_z_fixed` and
// `orbit_constant_fixed`, so it needs the fixed-point start.
image_plan mandel4_setup_int(calculation& calc) {
    return mandel_plan<mandel_per_pixel_int, mandel4_orbit_int>(calc);
}

image_plan julia4_setup(calculation& calc) {
    return julia_plan<julia_per_pixel_float, mandel4_orbit_float>(calc);
}

image_plan julia4_setup_int(calculation& calc) {
    return julia_plan<julia_per_pixel_int, mandel4_orbit_int>(calc);
}

// The step uses `int_exponent` alone for z^n, so there is no choice of power routine as in
// `manzpower_setup`.
image_plan manzzpwr_setup(calculation& calc) {
    return mandel_plan<mandel_style_per_pixel_float, zz_power_orbit_float>(calc);
}

image_plan julzzpwr_setup(calculation& calc) {
    return julia_plan<julia_per_pixel_float, zz_power_orbit_float>(calc);
}

image_plan cmplxquorbmand_setup(calculation& calc) {
    return mandel_plan<cscale_complex_per_pixel_float, cscale_orbit_float>(calc);
}

image_plan quorbmandelpwr_setup(calculation& calc) {
    return cscale_power_plan<cscale_power_orbit_float>(calc);
}

// Shares the start z0^(z0 - 1) and the flip rule with `quorbmandelpwr_setup`; the step alone
// differs.
image_plan vels_error_setup(calculation& calc) {
    return cscale_power_plan<power_error_orbit_float>(calc);
}

image_plan tetrate_setup(calculation& calc) {
    return mandel_plan<mandel_style_per_pixel_float, tetrate_orbit_float>(calc);
}

image_plan mandellambda_setup(calculation& calc) {
    return mandel_plan<lambda_per_pixel_float, lambda_orbit_float>(calc);
}

// The step adds `orbit_temp` before storing the current z in it, so the first iteration depends on
// the value the orbit starts with.
image_plan manowar_setup(calculation& calc) {
    return mandel_plan<mandel_per_pixel_float, manowar_orbit_float>(calc);
}

image_plan manowarj_setup(calculation& calc) {
    return julia_plan<julia_per_pixel_float, manowar_orbit_float>(calc);
}

image_plan barnsleym1_setup(calculation& calc) {
    return mandel_plan<mandel_style_per_pixel_float, barnsley1_orbit_float>(calc);
}

image_plan barnsleyj1_setup(calculation& calc) {
    return julia_plan<julia_per_pixel_float, barnsley1_orbit_float>(calc);
}

image_plan barnsleym2_setup(calculation& calc) {
    return mandel_plan<mandel_style_per_pixel_float, barnsley2_orbit_float>(calc);
}

image_plan barnsleyj2_setup(calculation& calc) {
    return julia_plan<julia_per_pixel_float, barnsley2_orbit_float>(calc);
}

image_plan barnsleym3_setup(calculation& calc) {
    return mandel_plan<mandel_style_per_pixel_float, barnsley3_orbit_float>(calc);
}

image_plan barnsleyj3_setup(calculation& calc) {
    return julia_plan<julia_per_pixel_float, barnsley3_orbit_float>(calc);
}

// Of the three barnsley steps, the third is the one with a fixed-point form as well.
image_plan barnsleym3_setup_int(calculation& calc) {
    return mandel_plan<mandel_style_per_pixel_int, barnsley3_orbit_int>(calc);
}

image_plan barnsleyj3_setup_int(calculation& calc) {
    return julia_plan<julia_per_pixel_int, barnsley3_orbit_int>(calc);
}

// Here `complex_param1.x` is the factor of |z|^2 and not part of a constant c: a factor of 10 with
// |z|^2 = 25 gives 250 before the colour mask.
image_plan circle_setup(calculation& calc) {
    return julia_plan<julia_per_pixel_float, circle_orbit_float>(calc);
}

// The four magnet set-ups share two templates, so a change to their attractors or start reaches
// both formulas.
image_plan magnet1m_setup(calculation& calc) {
    return magnet_mandel_plan<magnet1_orbit_float>(calc);
}

image_plan magnet1j_setup(calculation& calc) {
    return magnet_julia_plan<magnet1_orbit_float>(calc);
}

image_plan magnet2m_setup(calculation& calc) {
    return magnet_mandel_plan<magnet2_orbit_float>(calc);
}

image_plan magnet2j_setup(calculation& calc) {
    return magnet_julia_plan<magnet2_orbit_float>(calc);
}

} // namespace varquin
