/*
 * Runs the main window of the palette editor: two colour registers, the cell grid, and menus of
 * edits. Controls and menu items call operations of the editor or the colour tools, and the
 * showers bring the editor's selection back into the title, the toggles and the circle on the
 * canvas. start_palette_editor asks the colour tools first and opens the dialog if they agree.
 * Done and Cancel both end in finish(), which closes the windows and then tells the colour tools
 * whether to keep or discard the edits.
 */
#include "dialogs/color/palette_editor_dialog.h"

#include "dialogs/color/color_fields.h"
#include "dialogs/color/editor_dialogs.h"
#include "display/cycling_clock.h"
#include "toolkit/option_menu.h"

#include <Xm/ToggleB.h>
#include <fmt/core.h>

#include <set>
#include <utility>

namespace varquin {
namespace {

// Labels of one length keep the menus' width steady.
option_item item(std::string_view label, action activate) {
    // Pads on the right to 47 characters and keeps its own string, so the label passed in need not
    // outlive the call.
    return {[padded = fmt::format("{:47}", label)] { return padded; }, std::move(activate)};
}

// The four changes that a single colour and a range both offer.
void add_color_edits(std::vector<option_item>& items, const std::function<void(color_edit)>& edit) {
    // The first pair names its type and fixes it for the braces that follow. The bound action
    // holds a copy of `edit`, which can therefore be a temporary.
    for (const auto& [label, which] :
         {std::pair{"Swap values in Red and Green columns", color_edit::swap_red_green},
          {"Swap values in Green and Blue columns", color_edit::swap_green_blue},
          {"Swap values in Blue and Red columns", color_edit::swap_blue_red},
          {"Invert Red, Green, and Blue values", color_edit::invert}})
        items.push_back(item(label, std::bind_front(edit, which)));
}

class edit_palette_dialog : public dialog {
public:
    explicit edit_palette_dialog(workspace& work)
        : dialog(work.app, {"edit_palette_dialog_shell", "editpal_options_dialog", {}, palette_editor_help}),
          work_(work), tools_(color_tools_of(work)), editor_(tools_.editor) {
        const auto has_range = [this] { return editor_.selection().range_end.has_value(); };
        build(rows("editpal_rows",
                   {columns("editpal_registers",
                            {color_register_panel("primary", color_register::primary),
                             color_register_panel("secondary", color_register::secondary)}),
                    cell_grid(work, editor_),
                    framed_menu("coloredit_edit_menu", "Color editing ", edit_items(), [] { return true; }),
                    framed_menu("coloredit_range_menu", "Palette ranges", range_items(), has_range)}),
              {{"editpal_options_help_btn", "Help", [this] { read_help(); }},
               {"editpal_options_apply_btn", "Apply", run(&palette_editor::keep_edits)},
               {"editpal_options_cyclerange_btn", "Cycling", open_companion(cycle_range_dialog)},
               {"editpal_options_freestyle_btn", "Freestyle", open_companion(show_freestyle_dialog)},
               {"editpal_options_cancel_btn", "Cancel", [this] { cancel(); }},
               {"editpal_options_done_btn", "Done", [this] { finish(editor_outcome::keep); }}});

        // The title given to the base class is empty; this shower sets the real one and follows
        // changes of mode.
        fields.add_shower([this](bool) { show_title(); });
        fields.add_shower([this](bool) { work_.view.show_circle(editor_.selection().pick_circle); });
        follow_when_idle();
        // Added in the constructor and not in open(), which would add a further handler each time
        // it ran.
        on_event(work.view.widget(), ButtonPressMask | PointerMotionMask,
                 [this](const XEvent& event) { handle_pointer_on_canvas(event); });
    }

    void open() {
        show();
        work_.view.lend_colormap(shell());
    }

private:
    // Makes an action from an editor operation and its arguments. The arguments are stored by
    // value and must have exactly the parameter types, because `Arguments` is deduced from both: 0
    // fits an int parameter but not a double.
    template <class... Arguments>
    action run(void (palette_editor::*operation)(Arguments...), Arguments... arguments) {
        return std::bind_front(operation, &editor_, arguments...);
    }

    // The set holds one pointer for a dialog however often it is opened, and finish() uses it to
    // close the companions. The pointers own nothing, so those dialogs have to live as long as
    // this one uses them.
    action open_companion(dialog& (*show_dialog)(workspace&)) {
        return [this, show_dialog] { companions_.insert(&show_dialog(work_)); };
    }

    field color_register_panel(const std::string& name, color_register which) {
        const auto is_active = [this, which] { return editor_.selection().active == which; };
        const field toggle = [=, this](Widget parent, field_set&) {
            Widget button = create(XmCreateToggleButton, parent, name + "_active_button",
                                   {{XmNalignment, XmALIGNMENT_BEGINNING}});
            // A click on either toggle switches the active register, even a click on the one
            // already active. The showers of the two panels then bring both buttons in line.
            on(button, XmNvalueChangedCallback, run(&palette_editor::switch_active_register));
            // Starts empty, which equals neither true nor false, so the first run sets the
            // button's state and label. Later runs touch it when its register has become active or
            // inactive.
            fields.add_shower([=, shown = std::optional<bool>()](bool) mutable {
                if (std::exchange(shown, is_active()) != is_active())
                    set_values(button, {{XmNset, *shown}, {XmNlabelString, *shown ? "Active" : "Inactive"}});
            });
            return button;
        };
        return register_panel(
            work_, editor_,
            {name + "_register_frame", name + "_register_form", name, name + "_colorbox_static_label",
             name + "_colorbox_label", name + "_active_colorbox"},
            [this, which] { return editor_.selection().index_in(which); }, is_active, toggle);
    }

    static field framed_menu(const std::string& name, const char* title,
                             const std::vector<option_item>& items, const std::function<bool()>& enabled) {
        return framed(name + "_frame", {}, {},
                      rows(name + "_form", {option_menu(name, title, items, enabled)}));
    }

    std::vector<option_item> edit_items() {
        // The label functions keep this reference after edit_items returns, so history() has to
        // refer to an object that lasts as long as the menu. They read the counts when they are
        // called.
        const palette_undo& history = editor_.history();
        const auto undo_label = [&history] {
            return fmt::format("Undo last edit ({:5} undo's available)           ", history.undo_count());
        };
        const auto redo_label = [&history] {
            return fmt::format("Redo last undo ({:5} redo's available)           ", history.redo_count());
        };
        std::vector<option_item> items{item("Undo all edits", run(&palette_editor::undo_all_edits)),
                                       {undo_label, run(&palette_editor::undo_palette_edit)},
                                       {redo_label, run(&palette_editor::redo_palette_edit)},
                                       item("Copy from inactive register to active register",
                                            run(&palette_editor::copy_inactive_to_active)),
                                       item("Copy from active register to inactive register",
                                            run(&palette_editor::copy_active_to_inactive))};
        add_color_edits(items, [this](color_edit edit) { editor_.edit_active_color(edit); });
        items.push_back(item("Set gamma value for ranges and freestyle mode", open_companion(gamma_dialog)));
        return items;
    }

    std::vector<option_item> range_items() {
        const auto mode_label = [this] {
            // Both texts are 47 characters long, the width that item() pads to, so they need no
            // padding.
            return editor_.selection().mode == range_mode::inclusive
                       ? "Range mode: inclusive. Toggle to exclusive mode"
                       : "Range mode: exclusive. Toggle to inclusive mode";
        };
        std::vector<option_item> items{
            item("Cancel range selection", run(&palette_editor::cancel_range_selection)),
            {mode_label, run(&palette_editor::toggle_range_mode)},
            item("Copy selected range to memory", run(&palette_editor::copy_range_to_memory)),
            item("Paste copied range to selected range (forward)",
                 run(&palette_editor::paste_range, paste_order::forward)),
            item("Paste copied range to selected range (reverse)",
                 run(&palette_editor::paste_range, paste_order::reverse)),
            item("Create a smooth range of shades", run(&palette_editor::smooth_palette_range, 0)),
            item("Create a striped ranged of shades", open_companion(stripe_width_dialog))};
        // The four shared edits go to the range here, and to the active colour in edit_items.
        // Brightening and darkening are offered in this menu alone.
        add_color_edits(items, [this](color_edit edit) { editor_.edit_range(edit); });
        items.push_back(item("Increase the brightness of the selected range",
                             run(&palette_editor::edit_range, color_edit::brighten)));
        items.push_back(item("Decrease the brightness of the selected range",
                             run(&palette_editor::edit_range, color_edit::darken)));
        return items;
    }

    void show_title() {
        const std::string title =
            fmt::format("Color Editor ({:3} colors)   Freestyle mode {}", work_.state.colors.num_colors,
                        editor_.selection().freestyle == freestyle_mode::off ? "Off" : "On");
        // title_ holds the title last set, so an unchanged one is not set again however often the
        // shower runs.
        if (std::exchange(title_, title) != title)
            set_title(title);
    }

    void handle_pointer_on_canvas(const XEvent& event) {
        if (event.type == MotionNotify)
            tools_.hover_on_canvas({event.xmotion.x, event.xmotion.y});
        else if (event.xbutton.button == Button1)
            tools_.pick_on_canvas({event.xbutton.x, event.xbutton.y});
    }

    void cancel() override { finish(editor_outcome::discard); }

    // The colour tools hear the outcome last, after the circle has been taken away and the
    // companions and this dialog have been closed.
    void finish(editor_outcome outcome) {
        work_.view.show_circle(std::nullopt);
        for (dialog* companion : companions_)
            companion->close();
        close();
        tools_.close_palette_editor(outcome);
    }

    workspace& work_;
    color_tools& tools_;
    palette_editor& editor_;
    std::set<dialog*> companions_;
    std::string title_;
};

} // namespace

void start_palette_editor(workspace& work) {
    // On a false result no dialog is made or shown here.
    if (color_tools_of(work).start_palette_editor())
        work.app.kept<edit_palette_dialog>(work).open();
}

} // namespace varquin
