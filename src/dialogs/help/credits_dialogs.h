// Help > Authors and Help > Version information, which also greet the user at start-up.
#pragma once

#include "display/workspace.h"

namespace varquin {

void show_authors_dialog(workspace& work);
void show_disclaimer_dialog(workspace& work);

// Shows, in a moment, those that the options have not switched off.
void schedule_start_up_dialogs(workspace& work);

} // namespace varquin
