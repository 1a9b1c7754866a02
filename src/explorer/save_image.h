// Saving the picture as a GIF file that carries its settings and what is needed to continue it.
#pragma once

#include "explorer/explorer.h"

#include <string>

namespace varquin {

// Whether to go on to the choice of a file: there must be a picture, and one that the settings have left
// behind is saved only if the user insists.
bool confirm_image_save(explorer& state);

// The name with ".gif", or ".pot" for a picture of 16-bit values, unless it has an extension or is a
// directory.
std::string image_save_name(const explorer& state, const std::string& name);

// Saves under exactly this name, and tells the user how it went. A key interrupts it; a file that is there
// already is then replaced only with the user's consent, and after a write error not at all.
bool save_image(explorer& state, const std::string& path);

} // namespace varquin
