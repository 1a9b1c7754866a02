// The canvas keys space, "j" and "o".
#pragma once

#include "display/workspace.h"

namespace varquin {

void add_julia_keys(workspace& work);

} // namespace varquin
