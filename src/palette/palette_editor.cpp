/*
 * Edits the shared palette while keeping two copies of it, one without the previewed band and one
 * with it. A finished edit goes through `finish_edit`, which writes the entries to the palette and
 * both copies, stores them to the display and records an undo step. A preview changes only the
 * palette and the shown copy, so it can be taken back from the other. Before either is relied on,
 * `follow_palette` adopts a palette that was replaced from outside.
 */
#include "palette/palette_editor.h"

#include "palette/map_file.h"

#include <algorithm>
#include <utility>

namespace varquin {

void palette_editor::open() {
    open_ = true;
    selection_ = {};
    last_motion_index_.reset();
    // The brush outlives a closed editor, and its centre may lie beyond a palette that now has
    // fewer colours.
    brush.center_color = std::min(brush.center_color, colors_.num_colors - 1);
    history_.reset(colors_.palette, program_.undo);
}

void palette_editor::close() {
    open_ = false;
    selection_ = {};
    brush_follows_palette_ = false;
}

// The preview is removed first, or it would be saved as well. `undo_all_edits` then returns to the
// palette just saved, which changes no colour but marks it unchanged and restarts the history.
void palette_editor::keep_edits() {
    freestyle_restore();
    colors_.saved_palette = colors_.palette;
    undo_all_edits();
}

void palette_editor::undo_all_edits() {
    freestyle_restore();
    if (colors_.saved_palette) {
        colors_.palette = *colors_.saved_palette;
        colors_.palette_changed = palette_origin::unchanged;
    } else {
        const std::string name = colors_.map_file_name.empty() ? "default.map" : colors_.map_file_name;
        // A successful load also fills `saved_palette`, so the next call takes the other branch.
        // If it fails, the current palette remains and becomes the start of the new history.
        load_color_map(name, program_.fractdir, colors_, user_);
    }
    user_.store_palette();
    history_.reset(colors_.palette, program_.undo);
}

// Records `base_`, not the palette, so that a previewed band never gets into the history. The
// message appears once in the life of the editor, since the flag is not reset.
void palette_editor::push_palette_undo() {
    follow_palette();
    if (!history_.push(base_) && !std::exchange(overflow_reported_, true))
        user_.acknowledge("Sorry - Out of memory for palette editor undo.\n"
                          "Further color edits will not be undo-able.\n"
                          "Use the Apply or Done button to reset the undo memory.\n"
                          "This message will not be repeated.");
}

void palette_editor::return_to(const color_table* palette) {
    if (!palette)
        return;
    // Setting all three together drops any preview and keeps `follow_palette` from taking this for
    // an outside change.
    colors_.palette = base_ = shown_ = *palette;
    user_.store_palette();
}

// A selected range stops the test before the pointer's place is remembered. Otherwise even "no
// colour" is remembered, so leaving a colour and coming back to it counts as a new motion.
void palette_editor::hover(std::optional<int> index) {
    if (selection_.range_end || std::exchange(last_motion_index_, index) == index || !index)
        return;
    selection_.hover_index = selection_.inactive_index = *index;
    if (selection_.freestyle != freestyle_mode::off)
        preview_band(*index);
}

// In freestyle mode the band that the last `hover` painted becomes an edit, so the preview should
// lie around the same index.
void palette_editor::pick(int index, std::optional<point> on_canvas) {
    selection_.active_index = index;
    selection_.pick_circle = on_canvas;
    if (selection_.freestyle != freestyle_mode::off)
        commit_band(index);
}

void palette_editor::select_range_end(int index) {
    // A range and freestyle exclude each other. Freestyle has to go first, as that also takes its
    // preview out of the palette.
    set_freestyle(freestyle_mode::off);
    selection_.range_end = selection_.inactive_index = index;
    selection_.hover_index.reset();
}

void palette_editor::cancel_range_selection() {
    selection_.range_end.reset();
    copy_memory_.clear();
}

void palette_editor::switch_active_register() {
    const bool primary = selection_.active == color_register::primary;
    selection_.active = primary ? color_register::secondary : color_register::primary;
}

void palette_editor::toggle_range_mode() {
    selection_.mode =
        selection_.mode == range_mode::inclusive ? range_mode::exclusive : range_mode::inclusive;
}

void palette_editor::set_component(int index, component part, int value) {
    rgb color = colors_.palette[index];
    color.*part = static_cast<std::uint8_t>(value);
    write({{index, color}});
}

void palette_editor::edit_active_color(color_edit edit) {
    const int index = selection_.active_index;
    finish_edit({{index, edited(colors_.palette[index], edit)}});
}

void palette_editor::copy_color(int from, int to) {
    finish_edit({{to, colors_.palette[from]}});
}

std::optional<color_range> palette_editor::selected_range() const {
    if (!selection_.range_end)
        return std::nullopt;
    // The ends may be picked in either order: an active index of 30 and an end of 10 give 10 to
    // 30.
    const auto [low, high] = std::minmax(selection_.active_index, *selection_.range_end);
    return color_range{low, high, selection_.mode, colors_.num_colors};
}

void palette_editor::edit_range(color_edit edit) {
    const std::optional<color_range> range = selected_range();
    if (!range)
        return;
    std::vector<palette_entry> entries;
    // The range decides by its mode which entries belong to it, so the whole palette is tried and
    // not just low to high.
    for (int index = 0; index < colors_.num_colors; ++index) {
        if (range->contains(index))
            entries.push_back({index, edited(colors_.palette[index], edit)});
    }
    finish_edit(entries);
}

void palette_editor::smooth_palette_range(int skip) {
    if (const std::optional<color_range> range = selected_range())
        finish_edit(gradient_over(*range, colors_.palette, skip, inverse_gamma()));
}

void palette_editor::stripe_range(int skip) {
    selection_.stripe_skip = skip;
    smooth_palette_range(skip);
}

void palette_editor::copy_range_to_memory() {
    // Both ends are copied whatever the mode: 10 to 30 gives 21 colours. Without a range the
    // memory stays as it was.
    if (const std::optional<color_range> range = selected_range())
        copy_memory_.assign(colors_.palette.begin() + range->low, colors_.palette.begin() + range->high + 1);
}

void palette_editor::paste_range(paste_order order) {
    const std::optional<color_range> range = selected_range();
    if (!range)
        return;
    std::vector<palette_entry> entries;
    // The shorter of memory and range sets the count. Five colours pasted into 10 to 30 fill 10 to
    // 14 forward, or 30 down to 26 in reverse.
    for (int i = 0; i < std::ssize(copy_memory_) && i <= range->high - range->low; ++i)
        entries.push_back(
            {order == paste_order::forward ? range->low + i : range->high - i, copy_memory_[i]});
    finish_edit(entries);
}

// A palette that differs from `shown_` was replaced elsewhere, so it becomes the new base and the
// preview is forgotten.
void palette_editor::follow_palette() {
    if (colors_.palette != shown_)
        base_ = shown_ = colors_.palette;
}

void palette_editor::write(const std::vector<palette_entry>& entries) {
    // This must precede the loop, because afterwards the new entries would no longer tell an
    // outside change from this one.
    follow_palette();
    for (const auto& [index, color] : entries)
        colors_.palette[index] = shown_[index] = base_[index] = color;
    user_.store_palette();
}

void palette_editor::finish_edit(const std::vector<palette_entry>& entries) {
    write(entries);
    push_palette_undo();
}

void palette_editor::set_gamma(int thousandths) {
    gamma_scale_value_ = thousandths;
    load_brush();
}

void palette_editor::set_freestyle(freestyle_mode mode) {
    if (std::exchange(selection_.freestyle, mode) == mode)
        return;
    if (mode != freestyle_mode::off && selection_.range_end)
        cancel_range_selection();
    // Forgetting the last motion lets the next `hover` preview a band even if the pointer has not
    // left its colour.
    last_motion_index_.reset();
    load_brush();
    freestyle_restore();
    user_.store_palette();
}

void palette_editor::finish_adjusting_brush() {
    brush_follows_palette_ = false;
    load_brush();
}

void palette_editor::freestyle_restore() {
    // Without this, an outside change to the palette would be overwritten by the old base.
    follow_palette();
    colors_.palette = shown_ = base_;
}

// Shades come from `base_`, so a previewed band does not feed into its own colours. The arguments
// matter only for automatic endpoints; callers that know no place for the band leave them at entry
// 0.
void palette_editor::load_brush(int band_start, int band_end) {
    follow_palette();
    const auto endpoint = [&](int chosen, int automatic) {
        return base_[chosen == automatic_endpoint ? automatic : chosen];
    };
    freestyle_band_ = freestyle_transform(endpoint(brush.left_endpoint, band_start),
                                          base_[brush.center_color], endpoint(brush.right_endpoint, band_end),
                                          brush.half_width(colors_.num_colors), inverse_gamma());
}

band_place palette_editor::band_around(int index) const {
    return {index, brush.half_width(colors_.num_colors), colors_.num_colors,
            selection_.freestyle == freestyle_mode::wraparound};
}

void palette_editor::preview_band(int index) {
    const band_place band = band_around(index);
    // Automatic endpoints depend on where the band lies, so they need new shades at each place.
    // With fixed endpoints and no adjusting, the shades stay, and must have been loaded for the
    // brush's present width because positions index them.
    if (brush_follows_palette_ || brush.left_endpoint == automatic_endpoint ||
        brush.right_endpoint == automatic_endpoint)
        load_brush(band.entries.front().index, band.entries.back().index);

    // This removes the previous band and makes `shown_` equal to `base_`, so only entries of the
    // new band differ afterwards.
    freestyle_restore();
    for (const auto& [entry, position] : band.entries)
        shown_[entry] = overlaid(base_[entry], freestyle_band_.at(position), brush.transparency);
    colors_.palette = shown_;
    user_.store_palette();
}

void palette_editor::commit_band(int index) {
    // The palette still holds the blended shades here. Writing them copies them into `base_`,
    // which turns the preview into a lasting edit.
    std::vector<palette_entry> entries;
    for (const band_place::entry& entry : band_around(index).entries)
        entries.push_back({entry.index, colors_.palette[entry.index]});
    finish_edit(entries);
}

} // namespace varquin
