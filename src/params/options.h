// Applies the options `name=value` of the command line, the initialisation files and parameter entries.
#pragma once

#include "image/colors.h"
#include "image/host.h"
#include "settings/user_settings.h"

#include <optional>
#include <string_view>

namespace varquin {

// Where an option comes from.
enum class option_mode { command_line = 0, initialisation_file = 1, chosen_entry = 2, named_entry = 3 };

// What an option has changed. Those of several options are ORed together.
enum option_effect : unsigned {
    no_change = 0,
    fractal_changed = 1,
    three_d_changed = 2,
    display_changed = fractal_changed | three_d_changed,
    transform_requested = 4,
    was_reset = 8,
};

// What options act on.
struct option_target {
    user_settings& settings;
    palette_state& colors;
    host& user;
    float canvas_aspect = 0.75F;
    bool image_exists = false;
    bool first_init = false; // the program is starting
};

// The option's effects; nothing when it is refused, which has then been reported.
std::optional<unsigned> process_option(option_target& target, std::string_view text, option_mode mode);

// Reports an option that cannot be accepted.
void argument_error(const option_target& target, std::string_view text);

} // namespace varquin
