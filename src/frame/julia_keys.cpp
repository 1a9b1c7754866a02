/*
 * Connects keys pressed on the canvas to a julia_switches object, which is given run_julia_window
 * to run its windows.
 */
#include "frame/julia_keys.h"

#include "display/julia_window_loop.h"
#include "explorer/julia_switches.h"

namespace varquin {

void add_julia_keys(workspace& work) {
    julia_switches& switches = work.app.kept<julia_switches>(
        work.state, [&work](julia_window& window) { run_julia_window(work, window); });
    // The handler holds a reference, so the switches must outlive it.
    work.view.on_key([&switches](const key_event& event) {
        // A release becomes no_key and does nothing.
        switch (event.pressed ? event.key : no_key) {
        case ' ': return switches.switch_to_twin();
        case 'j':
        case 'J': return switches.switch_inverse_julia();
        case 'o': return switches.show_orbits();
        default: return;
        }
    });
}

} // namespace varquin
