// The orbit z' = z^2 + c of the fast path, in floating and in fixed point.
#pragma once

#include "engine/orbit.h"

#include <bit>
#include <cmath>

namespace varquin {

struct float_arithmetic {
    using number = double;
    static number from(double value) { return value; }
    static double value_of(number a) { return a; }
    static number product(number a, number b) { return a * b; }
    static number twice_product(number a, number b) { return (a + a) * b; }
};

// Sums have 64 bits. A factor is cut to 32, which is 4.0: an orbit that far out escapes in any case.
struct fixed_arithmetic {
    using number = std::int64_t;
    static constexpr int shift = 29;
    static number from(double value) { return saturate<number>(value * (1 << shift)); }
    static double value_of(number a) { return static_cast<double>(a) / (1 << shift); }
    static number product(number a, number b) { return scale_down(number{narrow(a)} * narrow(b), shift); }
    static number twice_product(number a, number b) {
        return scale_down(number{narrow(a)} * narrow(b), shift - 1);
    }
};

// Every so many iterations the orbit is compared with the value that it had at the last power of two. That
// schedule is the same for every pixel, so no pixel's result depends on another's.
constexpr int cycle_check_interval = 16;

template <class Arithmetic>
struct quadratic_orbit {
    using number = typename Arithmetic::number;

    struct limits {
        number bailout;
        number tolerance; // of the cycle check; below 0 that is off
        int last_count;
    };

    number x;
    number y;
    number cx;
    number cy;
    int count; // of the iteration made last
    number saved_x = x;
    number saved_y = y;
    orbit_end end = orbit_end::unfinished;

    complex_double z() const { return {Arithmetic::value_of(x), Arithmetic::value_of(y)}; }
    bool goes_on(const limits& limit) const {
        return end == orbit_end::unfinished && count < limit.last_count;
    }

    // Makes at most so many iterations. Inline, since many calls make only one or a few, for which the
    // call and the copy would cost more than the steps.
    [[gnu::always_inline]] void advance(int steps, const limits& limit) {
        const int last = narrow(std::min<std::int64_t>(std::int64_t{count} + steps, limit.last_count));
        quadratic_orbit orbit = *this; // a local copy can live in registers
        number xx = Arithmetic::product(x, x);
        number yy = Arithmetic::product(y, y);
        while (orbit.end == orbit_end::unfinished && orbit.count < last) {
            orbit.y = Arithmetic::twice_product(orbit.x, orbit.y) + cy;
            orbit.x = xx - yy + cx;
            xx = Arithmetic::product(orbit.x, orbit.x);
            yy = Arithmetic::product(orbit.y, orbit.y);
            ++orbit.count;
            if (xx + yy > limit.bailout)
                orbit.end = orbit_end::escaped;
            else if (orbit.count % cycle_check_interval == 0 && orbit.count != 0)
                orbit.check_for_cycle(limit.tolerance);
        }
        *this = orbit;
    }

private:
    void check_for_cycle(number tolerance) {
        if (std::abs(x - saved_x) <= tolerance && std::abs(y - saved_y) <= tolerance)
            end = orbit_end::cycle;
        if (std::has_single_bit(static_cast<unsigned>(count))) {
            saved_x = x;
            saved_y = y;
        }
    }
};

} // namespace varquin
