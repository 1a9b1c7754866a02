// What passes between the engine and a fractal type while one image is calculated.
#pragma once

#include "engine/calc_progress.h"
#include "engine/finite_attractors.h"
#include "engine/image_constants.h"
#include "engine/orbit.h"
#include "engine/orbit_display.h"
#include "engine/symmetry.h"
#include "image/keyboard.h"
#include "image/pixel_canvas.h"

#include <memory>
#include <optional>

namespace varquin {

// Handed to the routines that a type's row names. They pass on to their helpers only what those need.
struct calculation {
    const fractal_type_row& row;
    type_table types;
    user_settings& settings; // a type writes back the parameters that it corrects
    image_constants& image;
    pixel_canvas& canvas;
    palette_state& colors;
    calc_progress& progress;
    orbit_display& orbits;
    keyboard& keys;
    host& user;

    // What the interrupted run saved, when this one continues it; otherwise empty.
    bytes resume_data;
};

// Gives the scans the colour of a pixel.
class pixel_routine {
public:
    virtual ~pixel_routine() = default;

    // The colour, within the number of colours; nothing when a key interrupted the work.
    virtual std::optional<int> color_of(point pixel) = 0;

    // A routine whose pixels do not depend on each other may be told which are likely to be asked for next,
    // and work on them together. That changes no result.
    virtual bool computes_ahead() const { return false; }
    virtual void compute_ahead(std::span<const point>) {}

    // Set by the scans before a pixel that does not follow its neighbour, and cleared after it.
    bool reset_periodicity = false;

    // How many iterations the last pixel took, unless it was computed ahead.
    int iterations_done = 0;
};

// The choices of a scanned type's image set-up.
struct image_plan {
    symmetry_code calc_symmetry = symmetry_code::none;
    basin_coloring basins = {};

    // For the standard pixel loop.
    std::unique_ptr<orbit_routine> routine = {};
    orbit_state start = {}; // what each pixel's set-up begins with
    attractor_list attractors = {};

    // Takes the place of the standard pixel loop.
    std::unique_ptr<pixel_routine> pixels = {};

    // The formula could not be loaded, and the user has been told why. There is no image.
    bool formula_abort = false;
};

} // namespace varquin
