#include "engine/vector_orbits.h"

#include <array>
#include <bit>

// Highway compiles this file once for each instruction set, and picks one when the program runs.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/vector_orbits.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

#ifndef VARQUIN_LANES_DEFINED
#define VARQUIN_LANES_DEFINED
namespace varquin {

// Four registers of up to eight doubles, so that there is work to do while a product is on its way.
constexpr int registers = 4;
constexpr int max_lanes = registers * 8;

// The number of orbits ending in one stretch from which on their ends are located in all lanes at once.
constexpr int lanes_worth_locating = 4;

// The members of as many orbits, side by side.
struct orbit_lanes {
    using lanes = std::array<double, max_lanes>;
    alignas(64) lanes x, y, cx, cy, saved_x, saved_y, count, next_save;
    // Where an orbit went beyond the bailout in the last stretch: after so many steps (0 when it did not),
    // and at which point.
    alignas(64) lanes escape_step, escape_x, escape_y;
};

} // namespace varquin
#endif

HWY_BEFORE_NAMESPACE();
namespace varquin::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;
constexpr hn::CappedTag<double, max_lanes / registers> d;

int lane_count() {
    return registers * static_cast<int>(hn::Lanes(d));
}

using vector = hn::Vec<decltype(d)>;

vector load(const orbit_lanes::lanes& member, int i) {
    return hn::Load(d, &member[i * hn::Lanes(d)]);
}

// z' = z^2 + c, with the products of the scalar step.
void step(vector& x, vector& y, const orbit_lanes& all, int i) {
    const vector twice_xy = hn::Mul(hn::Add(x, x), y);
    x = hn::Add(hn::Sub(hn::Mul(x, x), hn::Mul(y, y)), load(all.cx, i));
    y = hn::Add(twice_xy, load(all.cy, i));
}

// Advances every lane to its next cycle check, without looking at the steps between. A lane whose orbit has
// ended by then stays where it was instead, and has its bit set in the result.
HWY_FLATTEN std::uint64_t advance_lanes(orbit_lanes& all, const float_orbit::limits& limit) {
    const std::size_t n = hn::Lanes(d);
    const auto check = [&](vector x, vector y, int i) HWY_ATTR {
        const vector count = hn::Add(load(all.count, i), hn::Set(d, cycle_check_interval));
        const auto is_near = [&](vector now, const orbit_lanes::lanes& saved) HWY_ATTR {
            return hn::Le(hn::Abs(hn::Sub(now, load(saved, i))), hn::Set(d, limit.tolerance));
        };
        const auto bounded = hn::Le(hn::Add(hn::Mul(x, x), hn::Mul(y, y)), hn::Set(d, limit.bailout));
        const auto in_cycle = hn::And(is_near(x, all.saved_x), is_near(y, all.saved_y));
        const auto goes_on =
            hn::AndNot(in_cycle, hn::And(bounded, hn::Lt(count, hn::Set(d, limit.last_count))));
        const auto saves = hn::And(goes_on, hn::Eq(count, load(all.next_save, i)));

        const auto store = [&](auto where, vector value, orbit_lanes::lanes& member) HWY_ATTR {
            hn::Store(hn::IfThenElse(where, value, load(member, i)), d, &member[i * n]);
        };
        store(goes_on, x, all.x);
        store(goes_on, y, all.y);
        store(goes_on, count, all.count);
        store(saves, x, all.saved_x);
        store(saves, y, all.saved_y);
        store(saves, hn::Add(count, count), all.next_save);

        std::uint8_t bits[8] = {};
        hn::StoreMaskBits(d, hn::Not(goes_on), bits);
        return std::uint64_t{bits[0]} << (i * n);
    };

    vector x0 = load(all.x, 0), x1 = load(all.x, 1), x2 = load(all.x, 2), x3 = load(all.x, 3);
    vector y0 = load(all.y, 0), y1 = load(all.y, 1), y2 = load(all.y, 2), y3 = load(all.y, 3);
    for (int i = 0; i < cycle_check_interval; ++i) {
        step(x0, y0, all, 0);
        step(x1, y1, all, 1);
        step(x2, y2, all, 2);
        step(x3, y3, all, 3);
    }
    return check(x0, y0, 0) | check(x1, y1, 1) | check(x2, y2, 2) | check(x3, y3, 3);
}

// Goes through the stretch of `advance_lanes` again from where the lanes stand, and notes where each orbit
// first goes beyond the bailout, as the scalar step tells it.
HWY_FLATTEN void locate_escapes(orbit_lanes& all, const float_orbit::limits& limit) {
    using mask = hn::Mask<decltype(d)>;
    const vector bailout = hn::Set(d, limit.bailout);
    const auto step_and_note = [&](vector& x, vector& y, mask& escaped, vector& at_step, vector& at_x,
                                   vector& at_y, vector steps, int i) HWY_ATTR {
        step(x, y, all, i);
        const mask escapes = hn::AndNot(escaped, hn::Gt(hn::Add(hn::Mul(x, x), hn::Mul(y, y)), bailout));
        at_step = hn::IfThenElse(escapes, steps, at_step);
        at_x = hn::IfThenElse(escapes, x, at_x);
        at_y = hn::IfThenElse(escapes, y, at_y);
        escaped = hn::Or(escaped, escapes);
    };
    const auto store = [&](orbit_lanes::lanes& member, vector v0, vector v1, vector v2, vector v3) HWY_ATTR {
        const std::size_t n = hn::Lanes(d);
        hn::Store(v0, d, &member[0]);
        hn::Store(v1, d, &member[n]);
        hn::Store(v2, d, &member[2 * n]);
        hn::Store(v3, d, &member[3 * n]);
    };

    vector x0 = load(all.x, 0), x1 = load(all.x, 1), x2 = load(all.x, 2), x3 = load(all.x, 3);
    vector y0 = load(all.y, 0), y1 = load(all.y, 1), y2 = load(all.y, 2), y3 = load(all.y, 3);
    mask e0 = hn::FirstN(d, 0), e1 = e0, e2 = e0, e3 = e0;
    vector s0 = hn::Zero(d), s1 = s0, s2 = s0, s3 = s0;
    vector ax0 = s0, ax1 = s0, ax2 = s0, ax3 = s0;
    vector ay0 = s0, ay1 = s0, ay2 = s0, ay3 = s0;
    for (int i = 1; i <= cycle_check_interval; ++i) {
        const vector steps = hn::Set(d, i);
        step_and_note(x0, y0, e0, s0, ax0, ay0, steps, 0);
        step_and_note(x1, y1, e1, s1, ax1, ay1, steps, 1);
        step_and_note(x2, y2, e2, s2, ax2, ay2, steps, 2);
        step_and_note(x3, y3, e3, s3, ax3, ay3, steps, 3);
    }
    store(all.escape_step, s0, s1, s2, s3);
    store(all.escape_x, ax0, ax1, ax2, ax3);
    store(all.escape_y, ay0, ay1, ay2, ay3);
}

} // namespace varquin::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace varquin {

HWY_EXPORT(lane_count);
HWY_EXPORT(advance_lanes);
HWY_EXPORT(locate_escapes);

void finish_orbits(std::span<float_orbit> orbits, const float_orbit::limits& limit, keyboard& keys) {
    orbit_lanes all{};
    std::array<float_orbit*, max_lanes> owners{};
    std::uint64_t busy = 0;
    auto next = orbits.begin();

    // Only the ends of a stretch of iterations are looked at, so an orbit must be sure never to come back
    // once it is beyond the bailout. That holds where |z| > 2 and |z| > |c|.
    const auto suits = [&](float_orbit& orbit) {
        if (orbit.count < 0)
            orbit.advance(1, limit);
        return orbit.goes_on(limit) && limit.bailout >= 4 &&
               norm({orbit.cx, orbit.cy}) < 0.99 * limit.bailout;
    };
    const auto refill = [&](int lane) {
        next = std::find_if(next, orbits.end(), suits);
        busy &= ~(std::uint64_t{1} << lane);
        if (next == orbits.end())
            return;
        busy |= std::uint64_t{1} << lane;
        const float_orbit& orbit = *(owners[lane] = &*next++);
        all.x[lane] = orbit.x;
        all.y[lane] = orbit.y;
        all.cx[lane] = orbit.cx;
        all.cy[lane] = orbit.cy;
        all.saved_x[lane] = orbit.saved_x;
        all.saved_y[lane] = orbit.saved_y;
        all.count[lane] = 0;
        all.next_save[lane] = cycle_check_interval;
    };
    // An orbit whose escape before the iteration limit was located ends there. For the others the stretch
    // is gone through again step by step.
    const auto finish = [&](int lane, bool located) {
        float_orbit& orbit = *owners[lane];
        const int count = static_cast<int>(all.count[lane]);
        const int steps = located ? static_cast<int>(all.escape_step[lane]) : 0;
        if (steps > 0 && count + steps <= limit.last_count) {
            orbit = {all.escape_x[lane], all.escape_y[lane], orbit.cx,          orbit.cy,
                     count + steps,      all.saved_x[lane],  all.saved_y[lane], orbit_end::escaped};
            return;
        }
        orbit = {all.x[lane], all.y[lane], orbit.cx, orbit.cy, count, all.saved_x[lane], all.saved_y[lane]};
        orbit.advance(cycle_check_interval, limit);
    };

    for (int lane = 0, lanes = HWY_DYNAMIC_DISPATCH(lane_count)(); lane < lanes; ++lane)
        refill(lane);
    while (busy != 0 && !keys.key_pressed_after(cycle_check_interval * std::popcount(busy))) {
        auto ended = HWY_DYNAMIC_DISPATCH(advance_lanes)(all, limit) & busy;
        // Going through all lanes again pays only when several have ended; a few are quicker alone.
        const bool located = std::popcount(ended) >= lanes_worth_locating;
        if (located)
            HWY_DYNAMIC_DISPATCH(locate_escapes)(all, limit);
        for (; ended != 0; ended &= ended - 1) {
            finish(std::countr_zero(ended), located);
            refill(std::countr_zero(ended));
        }
    }
}

} // namespace varquin
#endif
