// Space on a cellular image: the automaton goes on, screen after screen, until another key stops it.
#pragma once

#include "explorer/explorer.h"

namespace varquin {

// Does nothing unless the type is "cellular" and its image is finished or interrupted.
void run_cellular_next_screens(explorer& state);

} // namespace varquin
