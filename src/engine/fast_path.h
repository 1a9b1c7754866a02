// A short loop of their own for the plain Mandelbrot and Julia sets, z' = z^2 + c.
#pragma once

#include "engine/calculation.h"

#include <memory>
#include <optional>

namespace varquin {

// For the rows of those two types: whether the image asks for nothing that needs the standard loop.
bool fast_path_applies(const user_settings& settings, const image_constants& image);

// In the arithmetic of the image.
std::unique_ptr<pixel_routine> make_fast_mandel_pixel(const calculation& calc);

// The iteration at which z' = z^2 + c reaches |z| = 2, in extended precision, or `inside_value` when that is
// not before `maxiter`. Nothing when a key interrupted it.
std::optional<int> fp_escape_iterate(complex_double c, complex_double z, int maxiter, int inside_value,
                                     keyboard& keys);

} // namespace varquin
