// The pair of dialogs that choose a formula, an IFS or an L-system: a file box, then the file's entries with
// a preview of the one under the cursor.
#pragma once

#include "display/workspace.h"
#include "explorer/definitions.h"

namespace varquin {

// Goes straight to the type's parameters when a definition was given and loads. Without one it starts at the
// file.
void take_up_definition(workspace& work, definition_kind kind);

// The file box, which leads on to the entries.
void select_definition_file(workspace& work, definition_kind kind);

// The entries of a file. One that loads leads on to the type's parameters.
void select_definition_entry(workspace& work, definition_kind kind, const std::string& path);

// The file box alone, for a definition whose name is known.
void locate_definition_file(workspace& work, definition_kind kind);

} // namespace varquin
