// Choosing the formula, the IFS or the L-system to draw: first a file, then one of its entries.
#pragma once

#include "explorer/entry_list.h"
#include "explorer/explorer.h"
#include "settings/definition_kind.h"

namespace varquin {

// The files and names stay, but the user will be asked for them again.
void forget_given_definitions(user_settings& settings, std::optional<definition_kind> except = {});

// Checks that the current definition can be drawn. When it cannot, the user is told why, and which entry it
// was.
bool load_definition(explorer& state, definition_kind kind);

// Makes the file the current one, and the image is flagged if it was not.
void set_definition_file(explorer& state, definition_kind kind, const std::string& path);

// The same for a file that has entries, which are returned. Otherwise the user is told, and nothing changes.
std::optional<entry_list> open_definition_file(explorer& state, definition_kind kind,
                                               const std::string& path);

// Makes an entry of the current file the current definition, and loads it. An IFS brings its type with it.
bool choose_definition(explorer& state, definition_kind kind, const std::string& name);

// What is shown of an entry while it is under the cursor. `entry` is the file's text from its name on.
std::string describe_definition(definition_kind kind, std::string_view name, std::string_view entry);

} // namespace varquin
