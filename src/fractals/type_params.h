// The parameters of the fractal types: their labels and their defaults. Types that have the same share a
// list.
#pragma once

#include "engine/fractal_type_row.h"

namespace varquin {

// The mandel_style starts add this pair, as complex_param1, to the pixel or to the user's initial
// point. At 0 the orbit starts exactly there.
constexpr std::string_view real_z0 = "Real Perturbation of Z(0)";
constexpr std::string_view imag_z0 = "Imaginary Perturbation of Z(0)";
// julia_plan takes this pair from complex_param1 as the constant of the whole image, so the two
// labels belong in the first two places of a list.
constexpr std::string_view real_c = "Real Part of Parameter";
constexpr std::string_view imag_c = "Imaginary Part of Parameter";

// clang-format off
constexpr type_param perturbation[] = {{real_z0, 0}, {imag_z0, 0}};
// set_default_params copies defaults by position, so the order of entries is part of their
// meaning. Here julia_plan gets the constant 0.3 + 0.6i, and the third and fourth parameters
// become 0.
constexpr type_param julia_params[] = {{real_c, 0.3}, {imag_c, 0.6}};
// An entry here gives a label and a default. The range in the label is text for the user, and the
// list itself does not enforce it.
constexpr type_param newtbasin_params[] = {{"Polynomial Degree (>= 2)", 3}, {"Non-zero for stripes", 0}};
constexpr type_param lambda_params[] = {{real_c, 0.85}, {imag_c, 0.6}};
constexpr type_param newton_params[] = {{"Polynomial Degree (>= 2)", 3}};
// The seed's values 0 and 1 are requests, not seeds, according to the label. The default 0 asks
// for a random one.
constexpr type_param plasma_params[] = {
    {"Graininess (.1 to 50, default is 2)", 2}, {"Algorithm (0 = original, 1 = new)", 0},
    {"Seed (0 = Random, 1 = Reuse Last)", 0}, {"Save as Pot File? (0 = No, 1 = Yes)", 0}};
// test_calc hands the first two, as complex_param1, to fp_escape_iterate for every pixel.
constexpr type_param test_params[] = {
    {"(testpt Param #1)", 0}, {"(testpt param #2)", 0}, {"(testpt param #3)", 0}, {"(testpt param #4)", 0}};
constexpr type_param barnsleyj1_params[] = {{real_c, 0.6}, {imag_c, 1.1}};
// Two complex coefficients, real part first. Both default to 1 + 0i, which leaves the two
// functions unweighted.
constexpr type_param fn_plus_fn_params[] = {
    {"Real Coefficient First Function", 1}, {"Imag Coefficient First Function", 0},
    {"Real Coefficient Second Function", 1}, {"Imag Coefficient Second Function", 0}};
constexpr type_param quorbmandel_params[] = {{real_z0, 0}, {imag_z0, 0}, {"Real part of Exponent", 1}};
constexpr type_param quorbjulia_params[] = {{real_c, 0.1}, {imag_c, 0.9}, {"Real part of Exponent", 0}};
constexpr type_param julia4_params[] = {{real_c, 0.6}, {imag_c, 0.55}};
constexpr type_param ifs_params[] = {{"Coloring method (0, 1)", 0}};
constexpr type_param barnsleyj3_params[] = {{real_c, 0.1}, {imag_c, 0.36}};
// logistic_map takes a population of 0 or 1 to 0, and 0 stays at 0. The default seed lies strictly
// between them.
constexpr type_param bifurcation_params[] = {{"Filter Cycles", 1000}, {"Seed Population", 0.66}};
constexpr type_param fn_z_plus_z_params[] = {
    {"Real Coefficient First Function", 1}, {"Imag Coefficient First Function", 0},
    {"Real Coefficient Second Term", 1}, {"Imag Coefficient Second Term", 0}};
constexpr type_param kamtorus_params[] = {
    {"Angle (radians)", 1.3}, {"Step size", 0.05}, {"Stop value", 1.5}, {"Points per orbit", 150}};
constexpr type_param lambdafn_params[] = {{real_c, 1}, {imag_c, 0.4}};
constexpr type_param julfn_plus_zsqrd_params[] = {{real_c, -0.5}, {imag_c, 0.5}};
// The exponent is the complex pair in places 3 and 4. Its default 2 + 0i is the plain square.
constexpr type_param manzpower_params[] = {
    {real_z0, 0}, {imag_z0, 0}, {"Real part of Exponent", 2}, {"Imag part of Exponent", 0}};
constexpr type_param julzpower_params[] = {
    {real_c, 0.3}, {imag_c, 0.6}, {"Real part of Exponent", 2}, {"Imag part of Exponent", 0}};
constexpr type_param manzzpwr_params[] = {{real_z0, 0}, {imag_z0, 0}, {"Real part of Exponent", 2}};
constexpr type_param julzzpwr_params[] = {{real_c, -0.3}, {imag_c, 0.3}, {"Real part of Exponent", 2}};
constexpr type_param julfn_plus_exp_params[] = {{real_c, 0}, {imag_c, 0}};
// popcorn_step gets this value as complex_param1.x and multiplies both displacements by it. At 0 a
// point would stay where it is, and a negative value reverses the direction of the push.
constexpr type_param popcorn_params[] = {{"Step size", 0.05}};
constexpr type_param lorenz_params[] = {{"Time Step", 0.02}, {"a", 5}, {"b", 15}, {"c", 1}};
// Degree and root are complex pairs, real part first, so the defaults are the degree 3 + 0i and
// the root 1 + 0i.
constexpr type_param complexnewton_params[] = {
    {"Real part of Degree", 3}, {"Imag part of Degree", 0}, {"Real part of Root", 1},
    {"Imag part of Root", 0}};
constexpr type_param cmplxquorbmand_params[] = {
    {real_z0, 0}, {imag_z0, 0}, {"Real part of Degree", 1}, {"Imag part of Degree", 0}};
constexpr type_param cmplxquorbjul_params[] = {
    {real_c, 0.3}, {imag_c, 0.6}, {"Real part of Degree", 1}, {"Imag part of Degree", 0}};
constexpr type_param formula_params[] = {
    {"Real portion of p1", 0}, {"Imaginary portion of p1", 0}, {"Real portion of p2", 0},
    {"Imaginary portion of p2", 0}};
// The values 0.2, 0.2 and 5.7 are the usual example of a chaotic Rössler system.
constexpr type_param rossler3d_params[] = {{"Time Step", 0.04}, {"a", 0.2}, {"b", 0.2}, {"c", 5.7}};
// These are the classic values of the Hénon map, for which it has its well-known strange
// attractor.
constexpr type_param henon_params[] = {{"a", 1.4}, {"b", 0.3}};
constexpr type_param pickover_params[] = {{"a", 2.24}, {"b", 0.43}, {"c", -0.65}, {"d", -2.43}};
constexpr type_param gingerbreadman_params[] = {{"Initial x", -0.1}, {"Initial y", 0}};
constexpr type_param diffusion_params[] = {{"Border size", 10}, {"0=Central, 1=Falling, 2=Square Cavity", 0}};
constexpr type_param lsystem_params[] = {{"Order", 2}};
constexpr type_param fn_z_plus_fn_pix_params[] = {
    {real_z0, 0}, {imag_z0, 0}, {"Real Coefficient Second Function", 1},
    {"Imag Coefficient Second Function", 0}};
constexpr type_param hopalong_params[] = {{"a", 0.4}, {"b", 1}, {"c", 0}};
constexpr type_param circle_params[] = {{"Magnification", 200000}};
constexpr type_param martin_params[] = {{"a", 3.14}};
// The product P (1 - P) peaks at the default seed 0.5 with 0.25, so logistic_map takes that
// population to a quarter of the rate.
constexpr type_param lyapunov_params[] = {
    {"Order (integer)", 0}, {"Population Seed", 0.5}, {"Filter Cycles", 0}};
// The classic constants of the Lorenz system are 10, 28 and 8/3, the last of them rounded down
// here to 2.66.
constexpr type_param lorenz3d3_params[] = {{"Time Step", 0.02}, {"a", 10}, {"b", 28}, {"c", 2.66}};
constexpr type_param lambda_fn_or_fn_params[] = {{real_c, 1}, {imag_c, 0.1}, {"Function Shift Value", 1}};
constexpr type_param julia_fn_or_fn_params[] = {{real_c, 0}, {imag_c, 0}, {"Function Shift Value", 8}};
constexpr type_param manlam_fn_or_fn_params[] = {{real_z0, 0}, {imag_z0, 0}, {"Function Shift Value", 10}};
constexpr type_param mandel_fn_or_fn_params[] = {{real_z0, 0}, {imag_z0, 0}, {"Function Shift Value", 0.5}};
constexpr type_param bifmay_params[] = {{"Filter Cycles", 300}, {"Seed Population", 0.9}, {"Beta >= 2", 5}};
constexpr type_param halley_params[] = {
    {"Order (integer > 1)", 6}, {"Relaxation coefficient", 1}, {"Epsilon", 0.0001}};
// By the labels, the sign of the first two entries selects a mode: -50 asks for connected points
// and -0.1 for Euler's method.
constexpr type_param dynamic_params[] = {
    {"Intervals (<0 = connect)", 50}, {"time step (<0 = Euler)", 0.1}, {"a", 1}, {"b", 3}};
// The quaternion and hypercomplex steps add cj and ck, as complex_param2, to the last two
// components. The two unused places in front keep them at parameters 3 and 4.
constexpr type_param quat_params[] = {{"notused", 0}, {"notused", 0}, {"cj", 0}, {"ck", 0}};
// The first pair is the front of the constant and the second its back. zj and zk become the
// starting orbit_temp in quatjul_plan, where a value other than 0 turns symmetry off.
constexpr type_param quatjul_params[] = {
    {"c1", -0.745}, {"ci", 0}, {"cj", 0.113}, {"ck", 0.05}, {"zj", 0}, {"zk", 0}};
// The default rule is larger than a signed 32-bit integer can hold, whose limit is 2147483647, so
// it must not pass through one.
constexpr type_param cellular_params[] = {
    {"Initial String", 11}, {"Rule (0 = Random)", 3311100320}, {"Type", 41}, {"Starting Row Number", 0}};
constexpr type_param julia_inverse_params[] = {
    {real_c, -0.11}, {imag_c, 0.6557}, {"Max Hits per Pixel", 4}, {"", 1024}};
constexpr type_param mandelcloud_params[] = {{"# of intervals (<0 = connect)", 50}};
// The label leaves out the degrees 1, -1 and -2. The default 0 is one of those it admits.
constexpr type_param phoenix_params[] = {
    {"Real portion of p1", 0.56667}, {"Real portion of p2", -0.5}, {"Degree of Z = 0 | >= 2 | <= -3", 0}};
constexpr type_param mandphoenix_params[] = {
    {real_z0, 0}, {imag_z0, 0}, {"Degree of Z = 0 | >= 2 | <= -3", 0}};
constexpr type_param frothybasin_params[] = {
    {"3 or 6 attractor system", 3}, {"Non-zero for alternate shading", 0}};
// With six entries this list is longer than four, so set_default_params clears all the parameters
// before it copies these.
constexpr type_param icons_params[] = {
    {"Lambda", -2.34}, {"Alpha", 2}, {"Beta", 0.2}, {"Gamma", 0.1}, {"Omega", 0}, {"Degree of symmetry", 3}};
constexpr type_param fn_z_plus_z_float_params[] = {
    {"Real Coefficient First Function", 1}, {"Imag Coefficient Second Function", 0},
    {"Real Coefficient Second Term", 1}, {"Imag Coefficient Second Term", 0}};
// clang-format on

} // namespace varquin
