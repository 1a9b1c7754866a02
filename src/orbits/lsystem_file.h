// Reads and checks the entries of L-system files.
#pragma once

#include "image/host.h"
#include "settings/user_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace varquin {

// All of it is in lower case.
struct lsystem_definition {
    int angle_count = 0; // the number of "+" turns in a full circle
    std::string axiom;
    std::vector<std::string> rules; // each is its symbol followed by the replacement
};

// The entry that `settings.lsystem` names. Nothing, once the user has been told why, when it cannot be used.
std::optional<lsystem_definition> load_lsystem(const user_settings& settings, host& user);

} // namespace varquin
