#include "orbits/attractors.h"

#include "threed/matrix.h"

#include <cmath>
#include <tuple>

namespace varquin {
namespace {

// The time step of a flow, and its three coefficients multiplied by that.
template <class Real>
struct flow_terms {
    Real dt, adt, bdt, cdt;
};

// Euler's method. `change` gives how far a point moves in one time step.
template <class Real, basic_vector3<Real> (*change)(Real x, Real y, Real z, const flow_terms<Real>&)>
orbit_plan<Real> flow_plan(const type_params& params, int skip_points) {
    const Real dt = params[0];
    const flow_terms<Real> terms{dt, params[1] * dt, params[2] * dt, params[3] * dt};
    const auto step = [terms](orbit_point<Real>& p) {
        const auto [dx, dy, dz] = change(p.x, p.y, p.z, terms);
        p = {p.x + dx, p.y + dy, p.z + dz};
        return false;
    };
    return {.orbit_routine = step, .orbit_connect = true, .orbit_skip_points = skip_points};
}

// x' = a(y - x), y' = bx - y - xz, z' = xy - cz.
template <class Real>
basic_vector3<Real> lorenz_change(Real x, Real y, Real z, const flow_terms<Real>& terms) {
    const auto [dt, adt, bdt, cdt] = terms;
    const Real xdt = x * dt;
    const Real ydt = y * dt;
    // The flow is chaotic, so each arithmetic's pictures depend on the order of this product.
    const Real xydt = is_fixed_point<Real> ? x * ydt : xdt * y;
    return {adt * y - adt * x, bdt * x - ydt - xdt * z, xydt - cdt * z};
}

vector3 lorenz3d1_change(double x, double y, double z, const flow_terms<double>& terms) {
    const auto [dt, adt, bdt, cdt] = terms;
    const auto [xdt, ydt, zdt] = vector3{x, y, z} * dt;
    const double r = std::sqrt(x * x + y * y);
    return {(-adt - dt) * x + (adt - bdt) * y + (dt - adt) * r + ydt * z,
            (bdt - adt) * x - (adt + dt) * y + (bdt + adt) * r - xdt * z - r * zdt, ydt / 2 - cdt * z};
}

// This flow and the next are not finite on the z axis, which ends the image.
vector3 lorenz3d3_change(double x, double y, double z, const flow_terms<double>& terms) {
    const auto [dt, adt, bdt, cdt] = terms;
    const auto [xdt, ydt, zdt] = vector3{x, y, z} * dt;
    const double xx = x * x;
    const double yy = y * y;
    const double r = std::sqrt(xx + yy);
    return {(-(adt + dt) * x + (adt - bdt + zdt) * y) / 3 +
                (2 * (adt + bdt - zdt) * x * y + (dt - adt) * (xx - yy)) / (3 * r),
            ((bdt - adt - zdt) * x - (adt + dt) * y) / 3 +
                (2 * (adt - dt) * x * y + (adt + bdt - zdt) * (xx - yy)) / (3 * r),
            (3 * xdt * x * y - ydt * yy) / 2 - cdt * z};
}

vector3 lorenz3d4_change(double x, double y, double z, const flow_terms<double>& terms) {
    const auto [dt, adt, bdt, cdt] = terms;
    const double xdt = x * dt;
    const double zdt = z * dt;
    const double xx = x * x;
    const double yy = y * y;
    const double xxx = xx * x;
    const double yyy = yy * y;
    const double divisor = 2 * (xx + yy);
    return {
        (-adt * xxx + (2 * adt + bdt - zdt) * xx * y + (adt - 2 * dt) * x * yy + (zdt - bdt) * yyy) / divisor,
        ((bdt - zdt) * xxx + (adt - 2 * dt) * xx * y + (zdt - 2 * adt - bdt) * x * yy - adt * yyy) / divisor,
        2 * xdt * xx * y - 2 * xdt * yyy - cdt * z};
}

// x' = -y - z, y' = x + ay, z' = b + xz - cz.
template <class Real>
basic_vector3<Real> rossler_change(Real x, Real y, Real z, const flow_terms<Real>& terms) {
    const auto [dt, adt, bdt, cdt] = terms;
    const Real xdt = x * dt;
    return {-(y * dt) - z * dt, xdt + adt * y, bdt + xdt * z - cdt * z};
}

// A map of the plane leaves z alone, and never ends.
template <class Real, class Map>
orbit_plan<Real> plane_map_plan(orbit_point<Real> start, Map map) {
    const auto step = [map](orbit_point<Real>& p) {
        std::tie(p.x, p.y) = map(p.x, p.y);
        return false;
    };
    return {.orbit_routine = step, .orbit_start = start};
}

// z^(extra_factors + 1), a factor at a time unless that would take too long.
complex_double icon_power(complex_double z, int extra_factors) {
    if (extra_factors > 1000)
        return complex_int_power(z, extra_factors) * z;
    complex_double power = z;
    for (int i = 0; i < extra_factors; ++i)
        power = power * z;
    return power;
}

} // namespace

template <class Real>
orbit_plan<Real> lorenz_plan(const type_params& params) {
    orbit_plan<Real> plan = flow_plan<Real, lorenz_change>(params, 100);
    plan.shows_z_upwards = true;
    return plan;
}

orbit_plan<double> lorenz3d1_plan(const type_params& params) {
    return flow_plan<double, lorenz3d1_change>(params, 750);
}

orbit_plan<double> lorenz3d3_plan(const type_params& params) {
    return flow_plan<double, lorenz3d3_change>(params, 750);
}

orbit_plan<double> lorenz3d4_plan(const type_params& params) {
    return flow_plan<double, lorenz3d4_change>(params, 750);
}

template <class Real>
orbit_plan<Real> rossler_plan(const type_params& params) {
    return flow_plan<Real, rossler_change>(params, 500);
}

template <class Real>
orbit_plan<Real> henon_plan(const type_params& params) {
    return plane_map_plan<Real>({1, 1, 1},
                                [one = Real(1), a = Real(params[0]), b = Real(params[1])](Real x, Real y) {
                                    return std::pair(one + y - a * (x * x), b * x);
                                });
}

// Orbits of the area-preserving map that bends (x, y) to (x, y - x^2) and then rotates it. Each starts a step
// further out on the diagonal than the one before.
template <class Real>
orbit_plan<Real> kamtorus_plan(type_params& params) {
    if (params[1] <= 0)
        params[1] = 0.01;
    const Real sine = std::sin(params[0]);
    const Real cosine = std::cos(params[0]);
    const Real step_size = params[1];
    const Real stop_value = params[2];
    const int points_per_orbit = saturate(params[3]);

    const auto step = [=](orbit_point<Real>& p) {
        if (p.kam_point_count < points_per_orbit) {
            ++p.kam_point_count;
        } else {
            const Real value = p.kam_orbit_value + step_size;
            p = {.x = value / 3, .y = value / 3, .z = value, .kam_orbit_value = value};
            if (stop_value < value)
                return true;
        }
        const Real bent = p.y - p.x * p.x;
        std::tie(p.x, p.y) = std::pair(p.x * cosine - bent * sine, p.x * sine + bent * cosine);
        return false;
    };
    return {.orbit_routine = step, .orbit_start = {.kam_point_count = points_per_orbit}};
}

orbit_plan<double> pickover_plan(const type_params& params) {
    return {[a = params[0], b = params[1], c = params[2], d = params[3]](orbit_point<double>& p) {
        p = {std::sin(a * p.y) - p.z * std::cos(b * p.x), p.z * std::sin(c * p.x) - std::cos(d * p.y),
             std::sin(p.x)};
        return false;
    }};
}

orbit_plan<double> gingerbreadman_plan(const type_params& params) {
    return plane_map_plan<double>({params[0], params[1], 1},
                                  [](double x, double y) { return std::pair(1 - y + std::abs(x), x); });
}

orbit_plan<double> hopalong_plan(const type_params& params) {
    return plane_map_plan<double>({}, [a = params[0], b = params[1], c = params[2]](double x, double y) {
        const double hop = std::sqrt(std::abs(b * x - c));
        return std::pair(x < 0 ? y + hop : y - hop, a - x);
    });
}

orbit_plan<double> martin_plan(const type_params& params) {
    return plane_map_plan<double>(
        {}, [a = params[0]](double x, double y) { return std::pair(y - std::sin(x), a - x); });
}

// z' = (lambda + alpha |z|^2 + beta Re z^n + i omega) z + gamma conj(z^(n-1)), which commutes with a rotation
// by 1/n of a turn. The height in space is |z|^2.
orbit_plan<double> icons_plan(const type_params& params) {
    const auto step = [lambda = params[0], alpha = params[1], beta = params[2], gamma = params[3],
                       omega = params[4], extra_factors = saturate(params[5] - 2)](orbit_point<double>& p) {
        const complex_double z{p.x, p.y};
        const complex_double power = icon_power(z, extra_factors);
        const double scale = lambda + alpha * norm(z) + beta * (z * power).x;
        p = {scale * z.x + gamma * power.x - omega * z.y, scale * z.y - gamma * power.y + omega * z.x,
             norm(z)};
        return false;
    };
    return {.orbit_routine = step,
            .orbit_start = {0.01, 0.003, 1},
            .counts_hits = true,
            .orbit_skip_points = 2000};
}

template orbit_plan<double> lorenz_plan(const type_params&);
template orbit_plan<fixed_real> lorenz_plan(const type_params&);
template orbit_plan<double> rossler_plan(const type_params&);
template orbit_plan<fixed_real> rossler_plan(const type_params&);
template orbit_plan<double> henon_plan(const type_params&);
template orbit_plan<fixed_real> henon_plan(const type_params&);
template orbit_plan<double> kamtorus_plan(type_params&);
template orbit_plan<fixed_real> kamtorus_plan(type_params&);

} // namespace varquin
