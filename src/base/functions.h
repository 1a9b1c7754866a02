// The 17 complex functions from which a fractal type or a formula takes its fn1 to fn4.
#pragma once

#include "base/complex.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace varquin {

// Image files store these numbers.
enum class fn_id : std::uint8_t {
    sin,
    cosxx,
    sinh,
    cosh,
    exp,
    log,
    sqr,
    recip,
    ident,
    cos,
    tan,
    tanh,
    cotan,
    cotanh,
    flip,
    conj,
    zero
};

using complex_function = complex_double (*)(complex_double);

struct selectable_function {
    std::string_view name;
    complex_function routine;
};

// In the order of `fn_id`.
extern const std::array<selectable_function, 17> trigfn;

const selectable_function& function_of(fn_id id);

// The functions chosen as fn1 to fn4.
using fn_slots = std::array<fn_id, 4>;
constexpr fn_slots default_fn_index = {fn_id::sin, fn_id::sqr, fn_id::sinh, fn_id::cosh};

// A name counts by its first six characters, up to a "/", in any case. An unknown one changes nothing.
void select_fn_by_name(fn_id& slot, std::string_view name);

} // namespace varquin
