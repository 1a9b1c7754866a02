// Shows the orbit of the pixel being calculated on the canvas, and wipes it again without harming the image.
#pragma once

#include "engine/image_constants.h"
#include "image/host.h"
#include "image/pixel_canvas.h"

#include <vector>

namespace varquin {

class orbit_display {
public:
    orbit_display(const image_constants& image, pixel_canvas& canvas, host& user, int orbitdelay);

    bool switched_on = false;
    int orbit_point_color; // what the colour under a shown point is exclusive-ored with

    // Shows a point until the next `scrub_orbit`.
    void plot_orbit_float(complex_double z);

    // Draws a point for good.
    void plot_orbit_float(complex_double z, int color);

    void scrub_orbit();

private:
    struct covered_pixel {
        point at;
        int color;
    };

    point pixel_of(complex_double z) const;
    void pause();

    const image_constants& image_;
    fraction_map fraction_of_; // the view stays as it is while an image is drawn
    pixel_canvas& canvas_;
    host& user_;
    int orbitdelay_;
    std::vector<covered_pixel> covered_;
};

} // namespace varquin
