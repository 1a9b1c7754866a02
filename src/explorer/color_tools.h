// What the user does to the palette from the main window: cycling, random palettes, loading a map, and
// opening the palette editor, which the other three have to keep in step.
#pragma once

#include "explorer/explorer.h"
#include "palette/cycling.h"
#include "palette/palette_editor.h"
#include "palette/random_palette.h"

#include <functional>

namespace varquin {

constexpr ramp_mode default_ramp_mode = ramp_mode::blend_brighter;
constexpr palette_function default_palette_function = palette_function::segments_of_8;

enum class editor_outcome { keep, discard };

class color_tools {
public:
    explicit color_tools(explorer& state)
        : editor(state.colors, state.settings.program, state.user), state_(state) {}

    palette_editor editor;
    cycling_motion cycling;
    ramp_mode randmap_mode = default_ramp_mode;
    palette_function randmap_function = default_palette_function;

    // Called when the wait for the next `cycle_tick` must begin anew, or end because cycling has stopped.
    std::function<void()> restart_clock = [] {};

    // The colour keys need something to look at, and keep out of freestyle painting.
    bool keys_are_live() const;

    void toggle_color_cycling();
    void cycle_tick();
    void cycle_faster() { change_interval(-5); }
    void cycle_slower() { change_interval(+5); }

    // These turn cycling round; while it is stopped they make a single step.
    void cycle_step_forward() { cycle_step(+1); }
    void cycle_step_backward() { cycle_step(-1); }

    void randomize_palette(palette_function function, ramp_mode mode);
    void load_map(const std::string& name);

    // False when the editor has not been opened.
    bool start_palette_editor();
    void close_palette_editor(editor_outcome outcome);

    // The pointer on the canvas, for the editor.
    void hover_on_canvas(point pointer);
    void pick_on_canvas(point pointer);

private:
    bool may_cycle();
    bool may_edit();
    void change_interval(int milliseconds);
    void cycle_step(int direction);
    std::optional<int> color_under(point pointer) const;

    explorer& state_;
    ramp_alternation alternation_;
};

// The mode that the modifier keys choose for a random palette, if any.
std::optional<ramp_mode> mode_of_modifiers(bool shift, bool control, bool meta);

} // namespace varquin
