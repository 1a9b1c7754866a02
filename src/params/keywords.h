// The table of option keywords, and the routines of those whose values take more than a line to read.
#pragma once

#include "params/option_value.h"
#include "params/options.h"

#include <functional>
#include <span>

namespace varquin {

// One option while it is applied.
struct option {
    option_target& target;
    option_value value;
    option_mode mode;
    unsigned effects;              // the keyword's, unless its routine knows better
    bool failure_reported = false; // the routine has told the user why it refuses

    user_settings& settings() const { return target.settings; }
};

// Checks the value and stores it. False refuses the option.
using keyword_routine = std::function<bool(option&)>;

struct keyword {
    std::string_view name;
    unsigned effects;
    keyword_routine apply;
    bool start_up_only = false;
};

std::span<const keyword> keywords();

// The longest value that names a file.
constexpr std::size_t max_path_length = 259;

bool apply_3d(option& given);
bool apply_3dmode(option& given);
bool apply_background(option& given);
bool apply_bailout(option& given);
bool apply_center_mag(option& given);
bool apply_colors(option& given);
bool apply_corners(option& given);
bool apply_cyclerange(option& given);
bool apply_debug(option& given);
bool apply_decomp(option& given);
bool apply_distest(option& given);
bool apply_filename(option& given);
bool apply_fillcolor(option& given);
bool apply_fractdir(option& given);
bool apply_function(option& given);
bool apply_initorbit(option& given);
bool apply_inside(option& given);
bool apply_invert(option& given);
bool apply_julibrot3d(option& given);
bool apply_logmap(option& given);
bool apply_makemig(option& given);
bool apply_map(option& given);
bool apply_miim(option& given);
bool apply_orbitname(option& given);
bool apply_outside(option& given);
bool apply_params(option& given);
bool apply_passes(option& given);
bool apply_periodicity(option& given);
bool apply_potential(option& given);
bool apply_ranges(option& given);
bool apply_reset(option& given);
bool apply_rseed(option& given);
bool apply_showdot(option& given);
bool apply_symmetry(option& given);
bool apply_transparent(option& given);
bool apply_type(option& given);
bool apply_viewwindows(option& given);

// The directory that the environment names for the data files, if it does.
std::optional<std::string> fractdir_from_environment();

} // namespace varquin
