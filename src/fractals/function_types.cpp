/*
 * Pairs the formulas of function_orbits.h with a start for the orbit and with the symmetry that
 * the chosen functions allow. A set-up has julia_plan() or mandel_plan() build the plan, and sets
 * `calc_symmetry` where the value that comes with the plan does not hold for the functions or
 * parameters at hand. The choice of formula variant, the weights and the symmetry are fixed in the
 * plan, so a change of function or parameter calls for a new set-up.
 */
#include "fractals/function_types.h"

#include "fractals/function_orbits.h"
#include "fractals/setups.h"

#include <algorithm>

namespace varquin {
namespace {

using enum symmetry_code;
using fn_list = std::initializer_list<fn_id>;

// The two functions that the user chose.
class chosen_functions {
public:
    explicit chosen_functions(const calculation& calc)
        : fn1(calc.settings.iteration.fn_index[0]), fn2(calc.settings.iteration.fn_index[1]) {}

    const fn_id fn1;
    const fn_id fn2;

    bool first_is(fn_list list) const { return std::ranges::count(list, fn1) != 0; }
    bool either_is(fn_list list) const { return first_is(list) || std::ranges::count(list, fn2) != 0; }
    bool first_is_periodic() const { return first_is({fn_id::sin, fn_id::cosxx, fn_id::cos}); }
};

// Replaces whatever symmetry the plan came with. Set-ups that do not call this keep the plan's
// value or assign `calc_symmetry` themselves.
image_plan with_symmetry(symmetry_code symmetry, image_plan plan) {
    plan.calc_symmetry = symmetry;
    return plan;
}

// The term p2 fn2(c) does not change along an orbit, so it is worked out once per pixel. The
// constant must be in place before fn2 is applied to it, hence the order.
void fn_z_plus_fn_pix_per_pixel_float(orbit_state& orbit, const image_constants& image) {
    mandel_style_per_pixel_float(orbit, image);
    orbit.orbit_temp = image.complex_param2 * image.fn_routines[1](orbit.orbit_constant);
}

template <auto Step>
image_plan plain_plan(calculation& calc) {
    return julia_plan<plain_per_pixel_float, Step>(calc);
}

template <auto Step>
image_plan weighted_sum_plan(calculation& calc) {
    term_weights weights{calc.image.complex_param1, calc.image.complex_param2};
    // Plain weights avoid the complex product: p1 = 1 and p2 = -1 give fn1(z) - fn2(z) by a change
    // of sign. In the `standard_loop` debug mode the full products run even for these.
    weights.plain = weights.p1 == complex_double{1, 0} && std::abs(weights.p2.x) == 1 && weights.p2.y == 0 &&
                    calc.settings.program.debug != debug_mode::standard_loop;
    // The weights are captured by value, because the routine lives on after this function returns.
    const auto step = [weights](orbit_state& orbit, const image_constants& image) {
        return Step(weights, orbit, image);
    };
    return julia_plan(calc, make_orbit_routine<plain_per_pixel_float>(step));
}

// The periodic formula tests only y, the one for exp has limits of its own, and the general one
// tests both x and y. `periodic` comes from the caller, as the two types that use this treat cos
// differently.
template <auto Start>
std::unique_ptr<orbit_routine> lambdafn_routine(fn_id fn1, bool periodic) {
    return periodic            ? make_orbit_routine<Start, lambdafn_orbit_periodic>()
           : fn1 == fn_id::exp ? make_orbit_routine<Start, lambdafn_orbit_variant>()
                               : make_orbit_routine<Start, lambdafn_orbit_float>();
}

symmetry_code sqr_fn_symmetry(const calculation& calc) {
    // When x grows by pi, sin and cos only change sign, and the square removes that, so the
    // picture repeats.
    return chosen_functions(calc).first_is_periodic() ? pi : calc.row.symmetry;
}

// For fn1(z) plus terms that are real for real z.
symmetry_code added_fn_symmetry(const calculation& calc) {
    // Mirroring z has to mirror every term. A parameter off the real axis breaks this, and so does
    // log, which is not real for negative numbers.
    return chosen_functions(calc).first_is({fn_id::log, fn_id::flip}) || calc.image.complex_param1.y != 0
               ? none
               : x_axis;
}

symmetry_code fn_times_fn_symmetry(const chosen_functions& chosen) {
    // By fn1 and fn2, each in the order sin, cosxx, sinh, cosh, exp, log, sqr.
    constexpr int codes[7][7] = {{5, 2, 3, 3, 1, 0, 3}, {2, 5, 3, 3, 1, 0, 3}, {3, 3, 3, 3, 1, 0, 3},
                                 {3, 3, 3, 3, 1, 0, 3}, {1, 1, 1, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 1, 0},
                                 {3, 3, 3, 3, 1, 0, 3}};
    // The entries are raw values of symmetry_code, looked up by raw values of fn_id, so the table
    // depends on the numbering of both enumerations. It reads the same by rows and by columns, as
    // the order of the factors does not matter. log has a non-zero entry only with itself.
    if (code_of(chosen.fn1) < 7 && code_of(chosen.fn2) < 7)
        return symmetry_code{codes[code_of(chosen.fn1)][code_of(chosen.fn2)]};
    if (chosen.either_is({fn_id::log, fn_id::flip}))
        return none;
    // cos with sin, with cosxx or with itself gives `pi`, while cos with sinh gives `x_axis`.
    const bool both_periodic = chosen.either_is({fn_id::sin, fn_id::cosxx}) || chosen.fn1 == chosen.fn2;
    return chosen.either_is({fn_id::cos}) && both_periodic ? pi : x_axis;
}

symmetry_code fn_z_plus_z_symmetry(const calculation& calc) {
    const chosen_functions chosen(calc);
    const bool real_coefficients = calc.image.complex_param1.y == 0 && calc.image.complex_param2.y == 0;
    // z times an even function is odd: sqr makes p1 z^3 + p2 z. The point -z then has the negated
    // orbit whatever the coefficients are, and real ones add the mirror axes. That is why this
    // test comes before the one that gives up on complex coefficients.
    if (chosen.first_is({fn_id::cosxx, fn_id::cosh, fn_id::sqr, fn_id::cos}))
        return real_coefficients ? xy_axes : origin;
    if (!real_coefficients || chosen.fn1 == fn_id::log)
        return none;
    return chosen.fn1 == fn_id::flip ? y_axis : x_axis;
}

} // namespace

image_plan sqr_fn_setup(calculation& calc) {
    return with_symmetry(sqr_fn_symmetry(calc), plain_plan<sqr_fn_orbit_float>(calc));
}

image_plan sqr_recip_fn_setup(calculation& calc) {
    return with_symmetry(sqr_fn_symmetry(calc), plain_plan<sqr_recip_fn_orbit_float>(calc));
}

image_plan fn_plus_fn_setup(calculation& calc) {
    const chosen_functions chosen(calc);
    // With sqr as fn2, the square is computed directly. The sum is the same, but `old_z` keeps z
    // instead of the second term.
    return with_symmetry(chosen.either_is({fn_id::flip}) ? none
                                                         : trig_symmetry(calc.settings.iteration, x_axis),
                         chosen.fn2 == fn_id::sqr ? weighted_sum_plan<fn_plus_zsqr_julia_orbit>(calc)
                                                  : weighted_sum_plan<fn_plus_fn_orbit_float>(calc));
}

image_plan fn_times_fn_setup(calculation& calc) {
    return with_symmetry(fn_times_fn_symmetry(chosen_functions(calc)),
                         plain_plan<fn_times_fn_orbit_float>(calc));
}

image_plan fn_z_plus_z_setup(calculation& calc) {
    return with_symmetry(fn_z_plus_z_symmetry(calc), weighted_sum_plan<fn_z_plus_z_orbit_float>(calc));
}

image_plan fn_z_squared_setup(calculation& calc) {
    return plain_plan<fn_z_squared_orbit_float>(calc);
}

image_plan fn_z_plus_fn_pix_setup(calculation& calc) {
    // These two belong together: the step adds what the start leaves in `orbit_temp`.
    return mandel_plan<fn_z_plus_fn_pix_per_pixel_float, fn_z_plus_fn_pix_orbit_float>(calc);
}

image_plan lambdafn_setup(calculation& calc) {
    const chosen_functions chosen(calc);
    const bool periodic = chosen.first_is_periodic();
    image_plan plan = julia_plan(calc, lambdafn_routine<plain_per_pixel_float>(chosen.fn1, periodic));
    // An odd fn1 negates the orbit of -z and an even one makes it the same after one step, so |z|
    // agrees at both points. exp and log are neither odd nor even. Periodic functions keep the
    // symmetry of the plan.
    if (!periodic)
        plan.calc_symmetry = chosen.first_is({fn_id::exp, fn_id::log}) ? none : origin;
    return plan;
}

image_plan mandelfn_setup(calculation& calc) {
    const chosen_functions chosen(calc);
    // Only sin and cosxx take the periodic formula here. With cos the orbit also ends once |x|
    // reaches `bailout_root`.
    image_plan plan = mandel_plan(calc, lambdafn_routine<mandel_style_per_pixel_float>(
                                            chosen.fn1, chosen.first_is({fn_id::sin, fn_id::cosxx})));
    if (chosen.first_is({fn_id::exp, fn_id::log}))
        plan.calc_symmetry = x_axis_no_params;
    return plan;
}

image_plan manfn_plus_zsqrd_setup(calculation& calc) {
    return with_symmetry(added_fn_symmetry(calc),
                         mandel_plan<mandel_per_pixel_float, fn_plus_zsqrd_orbit_float>(calc));
}

image_plan julfn_plus_zsqrd_setup(calculation& calc) {
    // Formula and symmetry test are those of the set-up above, and only the start of the orbit
    // differs.
    return with_symmetry(added_fn_symmetry(calc), plain_plan<fn_plus_zsqrd_orbit_float>(calc));
}

image_plan manfn_plus_exp_setup(calculation& calc) {
    return with_symmetry(added_fn_symmetry(calc),
                         mandel_plan<mandel_style_per_pixel_float, fn_plus_exp_orbit_float>(calc));
}

image_plan julfn_plus_exp_setup(calculation& calc) {
    return with_symmetry(added_fn_symmetry(calc), plain_plan<fn_plus_exp_orbit_float>(calc));
}

image_plan lambda_fn_or_fn_setup(calculation& calc) {
    const chosen_functions chosen(calc);
    image_plan plan = plain_plan<lambda_fn_or_fn_orbit_float>(calc);
    // log is looked for first, so log together with exp depends on p1 alone: a real p1 gives
    // `x_axis`, although exp without log gives `none`.
    if (chosen.either_is({fn_id::log}))
        plan.calc_symmetry = calc.image.complex_param1.y == 0 ? x_axis : none;
    else if (chosen.either_is({fn_id::exp}))
        plan.calc_symmetry = none;
    return plan;
}

image_plan julia_fn_or_fn_setup(calculation& calc) {
    image_plan plan = plain_plan<julia_fn_or_fn_orbit_float>(calc);
    // Adding a constant with an imaginary part drives mirrored orbits apart.
    if (calc.image.complex_param1.y != 0 || chosen_functions(calc).either_is({fn_id::flip}))
        plan.calc_symmetry = none;
    return plan;
}

image_plan manlam_fn_or_fn_setup(calculation& calc) {
    const chosen_functions chosen(calc);
    image_plan plan = mandel_plan<mandel_style_per_pixel_float, lambda_fn_or_fn_orbit_float>(calc);
    // Flip turns a mirrored orbit into its negative, which keeps |z| only while the other function is odd or
    // even; exp is neither.
    const bool flip_meets_exp = chosen.either_is({fn_id::flip}) && chosen.either_is({fn_id::exp});
    // sqr matters only as fn1, the function used while |z|^2 is below the switch. As fn2 it leaves
    // the symmetry alone.
    if (chosen.fn1 == fn_id::sqr || chosen.either_is({fn_id::log}) || flip_meets_exp)
        plan.calc_symmetry = none;
    return plan;
}

image_plan mandel_fn_or_fn_setup(calculation& calc) {
    image_plan plan = mandel_plan<mandel_style_per_pixel_float, julia_fn_or_fn_orbit_float>(calc);
    // Here c is added and not multiplied, so a sign change in the other term already breaks the
    // mirror, and flip needs no exp beside it.
    if (chosen_functions(calc).either_is({fn_id::flip}))
        plan.calc_symmetry = none;
    return plan;
}

} // namespace varquin
