/*
 * Turns key events into palette actions. handle_color_key deals with modifier keys first, then
 * with F1 to F8, and passes the remaining keys to press_plain_key while the colour tools say that
 * keys are live.
 */
#include "frame/color_keys.h"

#include "dialogs/color/randomize_dialog.h"
#include "display/cycling_clock.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace varquin {
namespace {

void press_plain_key(color_tools& tools, keysym key) {
    switch (key) {
    case XK_plus:
    case XK_KP_Add:
    case XK_Right: return tools.cycle_step_forward();
    case XK_minus:
    case XK_F24:
    case XK_Left: return tools.cycle_step_backward();
    case XK_Up: return tools.cycle_faster();
    case XK_Down: return tools.cycle_slower();
    case XK_c:
    case XK_C: return tools.toggle_color_cycling();
    case XK_Return:
    case XK_KP_Enter: return tools.randomize_palette(palette_function::scatter, ramp_mode::block);
    }
}

} // namespace

void handle_color_key(workspace& work, const key_event& event) {
    const std::optional<ramp_mode> held_mode =
        mode_of_modifiers(event.shift_down, event.control_down, event.meta_down);
    // This comes before the test for a press, so that letting go of a modifier updates the toggles
    // as well.
    if (IsModifierKey(event.key))
        return sync_randmap_toggles(work, held_mode);
    if (!event.pressed)
        return;

    color_tools& tools = color_tools_of(work);
    if (event.key >= XK_F1 && event.key <= XK_F8) {
        // The keysyms of F1 to F8 are consecutive, so F3 gives 3.
        const int number = static_cast<int>(event.key - XK_F1) + 1;
        // While the colours cycle, a function key just sets the band. Otherwise it makes a
        // palette, and a held modifier overrides the mode chosen in the tools.
        if (work.state.cycling_active)
            tools.cycling.cycle_random_band = number;
        else if (tools.keys_are_live())
            tools.randomize_palette(palette_function{number}, held_mode.value_or(tools.randmap_mode));
    } else if (tools.keys_are_live()) {
        press_plain_key(tools, event.key);
    }
}

} // namespace varquin
