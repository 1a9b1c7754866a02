// The palette editor without its window: two colour registers, a selected range, the edits, and freestyle
// painting. Every edit is stored to the display once, and is one undo step.
#pragma once

#include "image/geometry.h"
#include "image/host.h"
#include "palette/color_edits.h"
#include "palette/components.h"
#include "palette/freestyle.h"
#include "palette/palette_undo.h"
#include "settings/user_settings.h"

namespace varquin {

enum class color_register { primary, secondary };
enum class paste_order { forward, reverse };
enum class freestyle_mode { off, on, wraparound };

constexpr int neutral_gamma = 1000; // in thousandths

// What each opening of the editor starts afresh.
struct editor_selection {
    color_register active = color_register::primary;
    int active_index = 0; // also the start of the range
    int inactive_index = 0;
    std::optional<int> range_end;
    std::optional<int> hover_index;
    std::optional<point> pick_circle; // the last click on the canvas
    range_mode mode = range_mode::inclusive;
    freestyle_mode freestyle = freestyle_mode::off;
    int stripe_skip = 1;

    int index_in(color_register which) const { return which == active ? active_index : inactive_index; }
};

class palette_editor {
public:
    palette_editor(palette_state& colors, const program_settings& program, host& user)
        : colors_(colors), program_(program), user_(user) {}

    bool is_open() const { return open_; }
    const editor_selection& selection() const { return selection_; }
    const palette_undo& history() const { return history_; }

    void open();
    void close();

    // Makes the palette the one that `undo_all_edits` and the colour resets return to.
    void keep_edits();
    void undo_all_edits();

    void undo_palette_edit() { return_to(history_.undo()); }
    void redo_palette_edit() { return_to(history_.redo()); }
    void push_palette_undo();

    // The pointer comes to a colour, or to none; it picks one on the grid or at a place of the canvas.
    void hover(std::optional<int> index);
    void pick(int index, std::optional<point> on_canvas = {});
    void select_range_end(int index);
    void cancel_range_selection();

    // The registers change roles, and the colours go with the roles.
    void switch_active_register();
    void toggle_range_mode();

    // For a scale that is being dragged. Its release is what makes the undo step.
    void set_component(int index, component part, int value);

    void edit_active_color(color_edit edit);
    void copy_inactive_to_active() { copy_color(selection_.inactive_index, selection_.active_index); }
    void copy_active_to_inactive() { copy_color(selection_.active_index, selection_.inactive_index); }

    // These do nothing until the range has an end.
    void edit_range(color_edit edit);
    void smooth_palette_range(int skip);
    void stripe_range(int skip);
    void copy_range_to_memory();
    void paste_range(paste_order order);

    // The gamma of gradients, freestyle bands and random palettes, in thousandths.
    int gamma_scale_value() const { return gamma_scale_value_; }
    double inverse_gamma() const { return 1 / (gamma_scale_value_ / 1000.0); }
    void set_gamma(int thousandths);

    void set_freestyle(freestyle_mode mode);
    freestyle_brush default_brush() const { return {.center_color = colors_.num_colors - 1}; }

    // While the brush is being adjusted it follows the palette. Afterwards it keeps the shades that it has,
    // even when it paints over the colours that they came from.
    freestyle_brush brush;
    void start_adjusting_brush() { brush_follows_palette_ = true; }
    void finish_adjusting_brush();

    // Takes a band that is only being previewed out of the palette, without storing that to the display.
    void freestyle_restore();

private:
    void follow_palette();
    std::optional<color_range> selected_range() const;
    band_place band_around(int index) const;
    void load_brush(int band_start = 0, int band_end = 0);
    void preview_band(int index);
    void commit_band(int index);

    void copy_color(int from, int to);
    void write(const std::vector<palette_entry>& entries);
    void finish_edit(const std::vector<palette_entry>& entries);
    void return_to(const color_table* palette);

    palette_state& colors_;
    const program_settings& program_;
    host& user_;

    bool open_ = false;
    editor_selection selection_;
    std::optional<int> last_motion_index_;
    std::vector<rgb> copy_memory_;
    int gamma_scale_value_ = neutral_gamma;

    palette_undo history_;
    bool overflow_reported_ = false;

    bool brush_follows_palette_ = false;
    std::vector<rgb> freestyle_band_;

    // The palette without the previewed band, and with it. When the palette is no longer the latter,
    // something else has replaced it, and there is no preview any more.
    color_table base_{};
    color_table shown_{};
};

} // namespace varquin
