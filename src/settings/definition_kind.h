// The types that are drawn from an entry of a file, and where the settings name that entry.
#pragma once

#include "settings/user_settings.h"

#include <optional>

namespace varquin {

enum class definition_kind { formula, ifs, lsystem };

// Nothing for a type that is drawn without a definition.
std::optional<definition_kind> definition_kind_of(fractal_id type);

definition_choice& definition_of(user_settings& settings, definition_kind kind);

} // namespace varquin
