// The window's icon: the silhouette of the Mandelbrot set.
#pragma once

#include <X11/Intrinsic.h>

namespace varquin {

// Gives the shell that icon unless the user's resources have given it one.
void set_default_icon(Widget toplevel);

} // namespace varquin
