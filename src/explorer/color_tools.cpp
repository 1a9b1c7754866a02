/*
 * Carries out palette commands on the one palette held in the explorer state. Cycling, random
 * palettes and maps each call the editor's freestyle_restore before they touch the palette, and
 * cycling and random palettes then hand the result to the host with store_palette. Cycling and the
 * palette editor exclude each other: opening the editor stops the cycling first. The waiting
 * between ticks is done elsewhere, so whatever changes the pace or the running state ends in
 * restart_clock.
 */
#include "explorer/color_tools.h"

#include "palette/map_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace varquin {
namespace {

constexpr int fewest_useful_colors = 16;
constexpr int longest_interval_ms = 5000;

void explain_shared_colors(host& user, std::string_view what_cannot_be_done) {
    user.show_message(message_kind::notice, fmt::format("Varquin has been invoked with the \"-share\"\n"
                                                        "command-line option. Colors that are shared\n"
                                                        "are not privately allocated by this program\n"
                                                        "and cannot be {}.\n",
                                                        what_cannot_be_done));
}

std::string about_few_colors(const palette_state& colors, std::string_view consequence) {
    return fmt::format("Varquin has currently allocated {} colors.\n\n{}", colors.num_colors, consequence);
}

} // namespace

// While the editor is open its freestyle mode alone decides, and whether a picture is on screen is
// not consulted.
bool color_tools::keys_are_live() const {
    return editor.is_open() ? editor.selection().freestyle == freestyle_mode::off : state_.image_on_screen;
}

bool color_tools::may_cycle() {
    if (state_.colors.num_colors < fewest_useful_colors) {
        state_.user.ring_bell();
        state_.user.show_message(message_kind::notice,
                                 about_few_colors(state_.colors, "Colors cannot be cycled when varquin\n"
                                                                 "has allocated less than 16 colors.\n"));
        return false;
    }
    if (state_.colors.share_colors) {
        state_.image_on_screen = false;
        explain_shared_colors(state_.user, "cycled");
    }
    return !state_.colors.share_colors;
}

// The && skips may_cycle when cycling is being switched off, so stopping never brings up a
// message.
void color_tools::toggle_color_cycling() {
    state_.cycling_active = !state_.cycling_active && may_cycle();
    if (state_.cycling_active) {
        // The interval is read before the assignment and survives it, while the other members
        // return to their defaults. A direction chosen while cycling was stopped is therefore lost
        // here.
        cycling = {.cycle_interval_ms = cycling.cycle_interval_ms};
        state_.colors.palette_backup = state_.colors.palette;
    }
    restart_clock();
}

void color_tools::cycle_tick() {
    editor.freestyle_restore();
    cycle_colors(state_.colors, state_.settings.cycling, cycling, static_cast<unsigned>(std::time(nullptr)));
    state_.user.store_palette();
    restart_clock();
}

// Has no effect while cycling is stopped. The result stays within 0 and 5000 ms: at 3 ms a step of
// -5 gives 0, not -2.
void color_tools::change_interval(int milliseconds) {
    if (!state_.cycling_active)
        return;
    cycling.cycle_interval_ms = std::clamp(cycling.cycle_interval_ms + milliseconds, 0, longest_interval_ms);
    restart_clock();
}

// A running cycle only takes the new direction and begins its wait again. A stopped one makes one
// tick at once, and cycle_tick restarts the clock itself.
void color_tools::cycle_step(int direction) {
    cycling.cycle_direction = direction;
    if (state_.cycling_active)
        restart_clock();
    else
        cycle_tick();
}

void color_tools::randomize_palette(palette_function function, ramp_mode mode) {
    editor.freestyle_restore();
    make_random_palette(state_.colors, state_.settings.cycling, {function, mode, editor.inverse_gamma()},
                        alternation_);
    state_.user.store_palette();
    // The undo step is pushed once the new palette is in place, and only an open editor gets one.
    if (editor.is_open())
        editor.push_palette_undo();
}

void color_tools::load_map(const std::string& name) {
    editor.freestyle_restore();
    if (!load_color_map(name, state_.settings.program.fractdir, state_.colors, state_.user))
        state_.user.store_palette();
}

// Few colors are a reason to ask here, where may_cycle refuses outright. The usual answer is
// cancel, and any answer but ok keeps the editor shut.
bool color_tools::may_edit() {
    if (state_.colors.num_colors < fewest_useful_colors) {
        const std::string question = about_few_colors(
            state_.colors, "Using the palette editor on this palette which\n"
                           "contains less than 16 colors is not recommended.\n\nContinue?\n");
        return state_.user.ask(question, answer::cancel) == answer::ok;
    }
    if (state_.colors.share_colors)
        explain_shared_colors(state_.user, "edited");
    return !state_.colors.share_colors;
}

bool color_tools::start_palette_editor() {
    // The window test comes first, so no question is asked when the editor could not open anyway.
    if (state_.tool_window_up || !may_edit())
        return false;
    // Cycling is known to be active here, so the toggle can only stop it.
    if (state_.cycling_active)
        toggle_color_cycling();
    editor.open();
    state_.tool_window_up = true;
    return true;
}

void color_tools::close_palette_editor(editor_outcome outcome) {
    // The edits are kept or undone while the editor is still open, before close.
    if (outcome == editor_outcome::keep)
        editor.keep_edits();
    else
        editor.undo_all_edits();
    editor.close();
    state_.tool_window_up = false;
    state_.image_on_screen = true;
}

std::optional<int> color_tools::color_under(point pointer) const {
    const rectangle& image = state_.canvas.view_window();
    // The pointer is relative to the canvas and the image has its own origin: with the view window
    // at (100, 50), a pointer at (130, 70) reads image point (30, 20).
    const int index = state_.canvas.get_color(pointer.x - image.x, pointer.y - image.y);
    return index < state_.colors.num_colors ? std::optional(index) : std::nullopt;
}

void color_tools::hover_on_canvas(point pointer) {
    if (editor.is_open())
        editor.hover(color_under(pointer));
}

void color_tools::pick_on_canvas(point pointer) {
    const image_status status = state_.progress.calc_state;
    // The comparison relies on the order of the image_status enumerators. Picking is held off for
    // the states between the two named ones, while hovering is not.
    const bool unfinished = status > image_status::parameters_changed && status < image_status::complete;
    if (const std::optional<int> index = color_under(pointer); index && editor.is_open() && !unfinished)
        editor.pick(*index, pointer);
}

// Meta is tested before control, so with both held the palette gets brighter. Shift turns
// alternate into blend, or on its own asks for reverse.
std::optional<ramp_mode> mode_of_modifiers(bool shift, bool control, bool meta) {
    if (meta)
        return shift ? ramp_mode::blend_brighter : ramp_mode::alternate_brighter;
    if (control)
        return shift ? ramp_mode::blend_darker : ramp_mode::alternate_darker;
    return shift ? std::optional(ramp_mode::reverse) : std::nullopt;
}

} // namespace varquin
