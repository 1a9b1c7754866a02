// The shade of each point of a lit surface, from the slope of the cell that ends in it.
#pragma once

#include "image/host.h"
#include "threed/surface.h"

#include <optional>

namespace varquin {

// As the settings give it, with y pointing down like the rows; not of unit length.
vector3 light_vector(const three_d_settings& three_d);

class light_source {
public:
    // With a `debug_user`, that one is told of cells which have no normal.
    light_source(vector3 direction, int smoothing, int num_colors, host* debug_user);

    void start_row() { running_normal_.reset(); }

    // Replaces the colour of `here` by its shade, of which 1 is the brightest. False when it or one of its
    // two neighbours is a bad point.
    bool shade(surface_point& here, const surface_point& left, const surface_point& above);

private:
    vector3 smoothed(vector3 normal, surface_point& here);
    void complain(std::string_view text);

    vector3 light_direction_;
    int smoothing_;
    int num_colors_;
    host* debug_user_;
    std::string_view last_complaint_;
    std::optional<vector3> running_normal_;
};

} // namespace varquin
