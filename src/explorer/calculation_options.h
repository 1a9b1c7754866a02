// The values of the three option dialogs, and what storing them does to the image.
#pragma once

#include "explorer/explorer.h"

#include <array>
#include <string>

namespace varquin {

struct basic_options_values {
    basic_options_values(const user_settings& settings = {});

    scan_mode passes;
    inside_coloring inside;
    outside_coloring outside;
    int maxiter;
    int logmap;
    int biomorph;
    int decomp;
    int fillcolor;
    int orbitdelay;

    bool operator==(const basic_options_values&) const = default;
};

void store_basic_options(explorer& state, const basic_options_values& values);

// The number of sectors for a place on the decomposition scale: 0 or a power of two.
int decomposition_for(int scale_value);

struct extended_options_values {
    int finattract = 0;
    double potential_max_color = 0;
    double potential_slope = 0;
    double potential_bailout = 0;
    int distest = 0;
    int distest_width = default_distest_width;
    std::array<double, 3> invert{}; // the radius and the centre
    int cycle_from = 0;
    int cycle_to = 0;
    bool sixteen_bit = false;
    int periodicity = 1;
    symmetry_code symmetry = symmetry_code::none; // the engine's working code; it forces nothing
    int rseed = 0;
    int showdot = 0;

    bool is_built_in = false; // these are the defaults, whose show-dot colour is written without a sign
};

extended_options_values extended_options_of(const explorer& state);

// Stores the values that differ from those `shown` at first; the others keep whatever setting they have now.
void store_extended_options(explorer& state, const extended_options_values& shown,
                            const extended_options_values& edited);

// The extended options that are typed. A reader cautions about a text that is not valid, and still makes the
// best of it.
std::string inversion_text(double value);
std::string periodicity_text(int value);
std::string symmetry_text(symmetry_code value);
void read_slope(host& user, const std::string& text, double& value);
void read_inversion(host& user, const std::string& text, double& value);
void read_periodicity(host& user, const std::string& text, int& value);
void read_symmetry(host& user, const std::string& text, symmetry_code& value);
void read_rseed(host& user, const std::string& text, int& value);
void read_showdot(host& user, const std::string& text, int& value);

// A reduction or an aspect ratio, which sizes are divided by. False, after a caution, when it is refused.
bool read_view_ratio(host& user, const std::string& text, float& value);

// Any difference from the values `shown` at first clears the canvas.
void store_view_window(explorer& state, const view_window_settings& shown, view_window_settings edited);

} // namespace varquin
