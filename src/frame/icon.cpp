/*
 * Computes the Mandelbrot set as a one-bit picture and sets it as the shell's icon, if the shell
 * has none yet.
 */
#include "frame/icon.h"

#include "base/complex.h"
#include "toolkit/widgets.h"

#include <array>

namespace varquin {
namespace {

constexpr int icon_size = 68;
// Rounded up to whole bytes: 68 pixels take 9 bytes, with 4 bits left over.
constexpr int bytes_per_row = (icon_size + 7) / 8;

bool in_silhouette(int col, int row) {
    constexpr double pixels_per_unit = 13.6;
    // Column 39.5 and row 22 are the origin, and column 12.3 is -2.
    const complex_double c = complex_double{col - 39.5, row - 22.0} / pixels_per_unit;
    complex_double z;
    for (int i = 0; i < 40 && norm(z) <= 4; ++i)
        z = square(z) + c;
    return norm(z) <= 4;
}

} // namespace

void set_default_icon(Widget toplevel) {
    if (get_value<Pixmap>(toplevel, XmNiconPixmap) != None)
        return;
    std::array<unsigned char, bytes_per_row * icon_size> bits{};
    for (int row = 0; row < icon_size; ++row) {
        // Bits count from the lowest, as X bitmap data requires: column 10 is bit 2 of byte 1.
        // Points outside the set are 1.
        for (int col = 0; col < icon_size; ++col)
            bits[row * bytes_per_row + col / 8] |= (in_silhouette(col, row) ? 0 : 1) << col % 8;
    }
    const Pixmap icon =
        XCreateBitmapFromData(XtDisplay(toplevel), RootWindowOfScreen(XtScreen(toplevel)),
                              reinterpret_cast<const char*>(bits.data()), icon_size, icon_size);
    set_values(toplevel, {{XmNiconPixmap, icon}});
}

} // namespace varquin
