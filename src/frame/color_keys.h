// The canvas keys that cycle the colours and make random palettes.
#pragma once

#include "display/workspace.h"

namespace varquin {

void handle_color_key(workspace& work, const key_event& event);

} // namespace varquin
