// Runs a 3-D drawing as often as the stereo mode needs, each time with the eyes that it is to draw.
#pragma once

#include "image/colors.h"
#include "image/host.h"
#include "settings/user_settings.h"
#include "threed/eye_plotter.h"

#include <functional>
#include <span>

namespace varquin {

enum class stereo_subject {
    surface, // one eye in each pass
    orbit,   // both eyes of a red/blue picture in one pass
    ifs,     // the same, and points that meet add their brightness
};

// Draws for the one or two eyes. False when it was stopped or has failed.
using stereo_drawing = std::function<bool(std::span<const eye_plotter> eyes)>;

// Loads the user's colour map first, if one was given. False when a pass did not run to its end.
bool run_stereo_passes(stereo_subject subject, const user_settings& settings, pixel_canvas& canvas,
                       palette_state& colors, host& user, const stereo_drawing& draw);

} // namespace varquin
