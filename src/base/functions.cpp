/*
 * Evaluates complex functions in real arithmetic and lets them be chosen by number or by name. The
 * table at the end ties names to routines: function_of reads it by fn_id, and select_fn_by_name
 * searches it and stores the position found as an fn_id. The order of the table and that of the
 * enum therefore have to agree.
 */
#include "base/functions.h"

#include "base/convert.h"
#include "base/text.h"

#include <cmath>
#include <limits>

namespace varquin {
namespace {

constexpr double smallest_normal = std::numeric_limits<double>::min();

complex_double op_sin(complex_double z) {
    return {std::sin(z.x) * std::cosh(z.y), std::cos(z.x) * std::sinh(z.y)};
}

// The imaginary part has the opposite sign to that of the true cosine, -sin x sinh y. The "cos"
// entry of the table conjugates this result to get the true one.
complex_double op_cosxx(complex_double z) {
    return {std::cos(z.x) * std::cosh(z.y), std::sin(z.x) * std::sinh(z.y)};
}

complex_double op_sinh(complex_double z) {
    return {std::sinh(z.x) * std::cos(z.y), std::cosh(z.x) * std::sin(z.y)};
}

complex_double op_cosh(complex_double z) {
    return {std::cosh(z.x) * std::cos(z.y), std::sinh(z.x) * std::sin(z.y)};
}

// An argument whose norm is too small to divide by comes back unchanged, so 0 gives 0.
complex_double op_recip(complex_double z) {
    return norm(z) <= smallest_normal ? z : conjugate(z) / norm(z);
}

// The tangents are quotients of functions of w = 2z. At a pole they give w itself.
complex_double quotient(complex_double w, complex_double numerator, double denominator) {
    return std::abs(denominator) <= smallest_normal ? w : numerator / denominator;
}

complex_double op_tan(complex_double z) {
    const complex_double w = z * 2;
    return quotient(w, {std::sin(w.x), std::sinh(w.y)}, std::cos(w.x) + std::cosh(w.y));
}

complex_double op_tanh(complex_double z) {
    const complex_double w = z * 2;
    return quotient(w, {std::sinh(w.x), std::sin(w.y)}, std::cos(w.y) + std::cosh(w.x));
}

// At z = 0 the denominator is cosh 0 - cos 0 = 0, so the result is w, which is 0 too.
complex_double op_cotan(complex_double z) {
    const complex_double w = z * 2;
    return quotient(w, {std::sin(w.x), -std::sinh(w.y)}, std::cosh(w.y) - std::cos(w.x));
}

complex_double op_cotanh(complex_double z) {
    const complex_double w = z * 2;
    return quotient(w, {std::sinh(w.x), -std::sin(w.y)}, std::cosh(w.x) - std::cos(w.y));
}

} // namespace

constexpr std::array<selectable_function, 17> trigfn = {{
    {"sin", op_sin},
    {"cosxx", op_cosxx},
    {"sinh", op_sinh},
    {"cosh", op_cosh},
    {"exp", complex_exp},
    {"log", complex_log},
    {"sqr", square},
    {"recip", op_recip},
    {"ident", [](complex_double z) { return z; }},
    {"cos", [](complex_double z) { return conjugate(op_cosxx(z)); }},
    {"tan", op_tan},
    {"tanh", op_tanh},
    {"cotan", op_cotan},
    {"cotanh", op_cotanh},
    {"flip",
     [](complex_double z) {
         return complex_double{z.y, z.x};
     }},
    {"conj", conjugate},
    {"zero", [](complex_double) { return complex_double{}; }},
}};

// Throws std::out_of_range for a number past the end of the table, such as 17.
const selectable_function& function_of(fn_id id) {
    return trigfn.at(code_of(id));
}

void select_fn_by_name(fn_id& slot, std::string_view name) {
    // Without a "/", find gives npos and substr keeps the whole name. "COTANHXX/2" becomes
    // "COTANH" and selects cotanh.
    name = name.substr(0, name.find('/')).substr(0, 6);
    for (std::size_t i = 0; i < trigfn.size(); ++i) {
        if (equal_ignoring_case(name, trigfn[i].name))
            slot = static_cast<fn_id>(i);
    }
}

} // namespace varquin
