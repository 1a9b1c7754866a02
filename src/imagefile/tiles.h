// Joins separately saved tiles into one GIF file that holds each of them as an image in its place.
#pragma once

#include "image/host.h"

#include <string>

namespace varquin {

// Joins the files frmig_XY.gif of a directory into fractmig.gif, and tells the user how it went. X and Y are
// the tile's column and row, as 0 to 9 and then a to z. A key stops it, and leaves an earlier fractmig.gif.
bool make_mig(int columns, int rows, const std::string& directory, host& user);

} // namespace varquin
