// The help texts on the screen, and the two indexes of their titles.
#pragma once

#include "display/workspace.h"

namespace varquin {

// Every call opens one more window.
void read_help(workspace& work, int topic);

// The same, and the Help buttons of the message boxes go on to show that topic.
void show_help_topic(workspace& work, int topic);

void show_help_index(workspace& work);

} // namespace varquin
