/*
 * Builds the whole menu bar as a tree of entries whose actions, conditions and changing labels are
 * closures. A short-lived builder object makes the table for a workspace; the closures later read
 * and change the live explorer or open dialogs. None of them may hold on to the builder: they bind
 * to the workspace, the explorer or parts of it, which must outlive the table. Apart from the
 * first labels, state is read when a closure is called, not when the table is built.
 */
#include "frame/menus.h"

#include "dialogs/color/map_dialogs.h"
#include "dialogs/color/palette_editor_dialog.h"
#include "dialogs/color/randomize_dialog.h"
#include "dialogs/file/image_file_dialogs.h"
#include "dialogs/file/parameter_file_dialogs.h"
#include "dialogs/help/credits_dialogs.h"
#include "dialogs/help/help_viewer.h"
#include "dialogs/image/refresh_rate_dialog.h"
#include "dialogs/misc/image_info_dialog.h"
#include "dialogs/misc/resize_window_dialog.h"
#include "dialogs/misc/starfield_dialog.h"
#include "dialogs/options/basic_options_dialog.h"
#include "dialogs/options/extended_options_dialog.h"
#include "dialogs/options/three_d_options_dialog.h"
#include "dialogs/options/view_window_dialog.h"
#include "dialogs/parameters/type_selection_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "dialogs/zoom/zoom_color_dialog.h"
#include "explorer/create_image.h"
#include "explorer/flip.h"

#include <fmt/core.h>

#include <cstdlib>

namespace varquin {
namespace {

using entries = std::vector<menu_entry>;

menu_entry cascade(const char* name, const char* label, const char* pane_name, entries children) {
    return {.name = name, .label = label, .pane_name = pane_name, .entries = std::move(children)};
}

// One of a pair of toggles that set a flag.
menu_entry toggle(const char* name, const char* label, bool& flag, bool meaning) {
    // Both entries of a pair refer to the same flag, so choosing one unchecks the other without
    // any link between them, and choosing the checked one again changes nothing. The flag is held
    // by reference and must outlive the entry.
    return {.name = name,
            .label = label,
            .activate = [&flag, meaning] { flag = meaning; },
            .checked = [&flag, meaning] { return flag == meaning; }};
}

std::string count_of_images(const image_history& history) {
    const int count = history.stored();
    return count == 0   ? "There are no saved images"
           : count == 1 ? "There is 1 saved image"
                        : fmt::format("There are {} saved images", count);
}

class menus {
public:
    explicit menus(workspace& work) : work_(work), state_(work.state) {}

    entries all() const {
        return {cascade("file_button", "File", "file_menu_pane", file()),
                cascade("option_button", "Options", "option_menu_pane", options()),
                cascade("fractal_types_button", "Parameters", "fractal_types_menu_pane", parameters()),
                cascade("draw_fractal_button", "Image", "draw_fractal_menu_pane", image()),
                cascade("zoom_button", "Zoom", "zoom_menu_pane", zoom()),
                cascade("coloredit_menu_button", "Color", "coloredit_menu_pane", color()),
                cascade("reset_button", "Reset", "reset_menu_pane", reset()),
                cascade("misc_button", "Misc", "misc_menu_pane", misc()),
                cascade("prev_img_button", "Restore", "prev_img_menu_pane", restore()),
                cascade("helps_menu_button", "Help", "helps_menu_pane", help())};
    }

private:
    // An entry's action is an operation on the explorer, or opens a dialog.
    template <class... Arguments>
    action run(void (*operation)(explorer&, Arguments...), Arguments... arguments) const {
        // The explorer is captured by reference under a new name, because using state_ directly
        // would capture `this`, which is gone by the time the user picks an entry. The operation
        // and its arguments are copied. An argument must have exactly the parameter's type, since
        // Arguments is deduced from both places.
        return [&state = state_, operation, arguments...] { operation(state, arguments...); };
    }

    // The first parameter of the function passed in decides the overload: one that takes explorer&
    // goes to the run() above, one that takes workspace& comes here, so the tables need not tell
    // them apart.
    template <class... Arguments>
    action run(void (*open)(workspace&, Arguments...), Arguments... arguments) const {
        return [&work = work_, open, arguments...] { open(work, arguments...); };
    }

    // clang-format off
    entries file() const {
        // The values go by position: name, label, the key as text, the key in Xt's notation, and
        // the action. The two forms of the key are independent and must be changed together; "@"
        // is written as the shifted 2 key.
        return {
            {"load_saved_par_btn", "Load saved parameter set...", "[ @ ]", "Shift<Key>2", run(load_parameter_file_dialog)},
            {"save_par_btn", "Save parameter set to file...", "[ b ]", "<Key>b", run(save_parameter_file_dialog)},

            {"load_image_btn", "Load image from file...", "[ r ]", "<Key>r", run(load_image_dialog)},
            {"save_image_btn", "Save image to file...", "[ s ]", "<Key>s", run(save_image_dialog)},

            {"quit_btn", "Quit varquin", "[ q ]", "<Key>q", run(confirm_quit)},
        };
    }

    entries options() const {
        return {
            {"option_menu_btn_0", "Basic options...", "[ x ]", "<Key>x", run(show_basic_options_dialog)},
            {"option_menu_btn_1", "Extended options...", "[ y ]", "<Key>y", run(show_extended_options_dialog)},
            {"option_menu_btn_2", "View window options...", "[ v ]", "<Key>v", run(show_view_window_dialog)},

            {"option_menu_btn_3", "Fractal 3D parameters...", "[ i ]", "<Key>i", run(show_three_d_options_dialog)},
        };
    }

    entries parameters() const {
        bool& forwarding = state_.settings.program.param_forwarding;
        return {
            {"fractal_types_menu_btn1", "Select fractal type", "[ t ]", "<Key>t", run(show_type_selection_dialog)},
            {"fractal_types_menu_btn2", "Current parameters", "[ z ]", "<Key>z", run(show_current_parameters)},
            cascade("fractal_types_menu_btn3", "Parameter forwarding", "fractal_types_submenu_pane", {
                toggle("fractal_types_submenu_btn1", "On", forwarding, true),
                toggle("fractal_types_submenu_btn2", "Off", forwarding, false)}),
        };
    }

    entries image() const {
        // The pair below starts with false: "Clear window when resized" is checked while
        // keep_image_on_resize is false.
        bool& keep_image = state_.settings.program.keep_image_on_resize;
        // The entry's action is create_image in either state; only the wording follows calc_state.
        const auto draw_label = [&status = state_.progress.calc_state] {
            return status == image_status::resumable ? "Continue Calculation" : "Create Image";
        };
        return {
            {.name = "draw_fractal_menu_btn1", .label = "Create Image", .accelerator_text = "[ d ]",
             .accelerator = "<Key>d", .activate = run(create_image), .current_label = draw_label},
            {"three_d_transform_btn", "3d transform from file...", "[ 3 ]", "<Key>3", run(load_transform_dialog)},

            {"refresh_rate_menu_btn", "Set image refresh rate...", "[ R ]", "Shift<Key>r", run(show_refresh_rate_dialog)},
            cascade("menu_button", "Window resize mode", "draw_fractal_submenu_pane", {
                toggle("draw_fractal_submenu_btn1", "Clear window when resized", keep_image, false),
                toggle("draw_fractal_submenu_btn2", "Do not clear when resized", keep_image, true)}),
        };
    }

    entries zoom() const {
        zoom_box& box = state_.zoom;
        // Cancelling and recolouring need only a box that is shown. Zooming also needs it at rest,
        // so during a drag the condition of the two zoom entries fails while the other two still
        // hold.
        const condition shown = [&box] { return box.is_shown(); };
        const condition at_rest = [&box] { return box.is_shown() && box.dragging() == drag_kind::none; };
        // Names what a click will do, not the present state: with aspect_snap true it reads "Turn
        // Off Aspect Ratio Snap". It is called once for the first label and also kept as the
        // source of later ones.
        const auto snap_label = [&box] { return fmt::format("Turn {} Aspect Ratio Snap", box.aspect_snap ? "Off" : "On"); };
        return {
            {.name = "zoom_aspect_btn", .label = snap_label(),
             .activate = [&box] { box.aspect_snap = !box.aspect_snap; }, .current_label = snap_label},
            {"zoom_pan_btn", "Pan (Full-Screen Zoom Box)", {}, {}, run(pan_zoom_box),
             [&state = state_] { return can_pan(state); }},
            {"zoom_in_btn", "Zoom In (Create Image)", {}, {}, run(zoom_with_box, zoom_direction::in), at_rest},
            {"zoom_out_btn", "Zoom Out (Create Image)", {}, {}, run(zoom_with_box, zoom_direction::out), at_rest},
            {"zoom_cancel_btn", "Cancel (Erase Zoom Box)", {}, {}, run(cancel_zoom_box), shown},
            {"zoom_color_btn", "Change zoom box color...", {}, {}, run(show_zoom_color_dialog), shown},
        };
    }

    // The last entry has no key: empty braces hold the places of both key values so that the
    // action stays fifth.
    entries color() const {
        return {
            {"coloredit_edit_btn", "Edit color palette...", "[ e ]", "<Key>e", run(start_palette_editor)},
            {"coloredit_save_btn", "Save color palette to file...", "[ m ]", "<Key>m", run(save_palette_dialog)},
            {"coloredit_load_btn", "Load color palette from file...", "[ l ]", "<Key>l", run(load_map_dialog)},
            {"coloredit_rand_btn", "Randomize color palette...", {}, {}, run(randomize_palette_dialog)},
        };
    }

    entries reset() const {
        return {
            {"reset_menu_btn_0", "Refresh", {}, {}, run(refresh_screen)},
            {"reset_menu_btn_1", "Reset Color", {}, {}, run(reset_color)},
            {"reset_menu_btn_2", "Clear Screen", {}, {}, run(clear_screen)},
            {"reset_menu_btn_3", "Reset Parameters", {}, {}, run(reset_parameters)},
            {"reset_menu_btn_4", "All of the above", {}, {}, run(reset_all)},
        };
    }

    entries misc() const {
        // True for 255 and 256 colours, false for 254 and fewer. The number is read when the
        // condition is asked, so a later change of it counts.
        const condition enough_colors = [&colors = state_.colors] { return colors.num_colors > 254; };
        return {
            {"misc_menu_btn_0", "Info about image", "[ Tab ]", "<Key>Tab", run(show_image_info_dialog)},

            {"misc_menu_btn_1", "Resize window", "[  Z  ]", "Shift<Key>z", run(show_resize_main_window_dialog)},
            {"misc_menu_btn_2", "Create starfield", "[  a  ]", "<Key>a", run(show_starfield_dialog), enough_colors},
            {"misc_menu_btn_3"},
            cascade("misc_menu_btn_4", "Flip image", "flip_submenu_pane", {
                {"flip_btn_0", " Horizontal (X Axis)", {}, {}, run(flip_image, flip_mode::horizontal)},
                {"flip_btn_1", " Vertical   (Y Axis)", {}, {}, run(flip_image, flip_mode::vertical)},
                {"flip_btn_2", " Both   (X + Y Axis)", {}, {}, run(flip_image, flip_mode::both)}}),
        };
    }

    entries restore() const {
        const image_history& history = state_.history;
        const auto count_label = [&history] { return count_of_images(history); };
        const auto number_label = [&history] { return fmt::format("Current image is number {}", history.current_number()); };
        // The condition is added afterwards, since cascade() takes none. Restoring needs another
        // image to go to, so a single stored one is not enough.
        menu_entry which = cascade("prev_img_menu_btn", "Restore which image ", "prev_img_submenu_pane", history_steps());
        which.enabled = [&history] { return history.stored() > 1; };
        return {
            {.name = "prev_img_menu_max_btn", .label = count_label(), .current_label = count_label},
            {.name = "prev_img_menu_ptr_btn", .label = number_label(),
             .enabled = [&history] { return history.stored() > 0; }, .current_label = number_label},
            which,
        };
    }

    entries help() const {
        return {
            {"help_about_btn", "About...", {}, {}, run(show_help_topic, 162)},
            {"helps_authors_btn", "Authors...", "[ w ]", "<Key>w", run(show_authors_dialog)},
            {"helps_index_btn", "Help Index", {}, {}, run(show_help_index)},
            {"helps_chaos_btn", "Chaos Theory", {}, {}, run(show_help_topic, 164)},
            {"helps_gnu_btn", "GNU Public License", {}, {}, run(show_help_topic, 163)},
            {"helps_version_btn", "Version information", {}, {}, run(show_disclaimer_dialog)},
        };
    }
    // clang-format on

    entries history_steps() const {
        // An entry is made for each step within the history's capacity, and visibility alone
        // follows the history, so the table need not be rebuilt as images are stored.
        const image_history& history = state_.history;
        constexpr int reach = image_history::capacity;
        entries steps;
        for (int number = 0; number < 2 * reach; ++number) {
            const bool back = number < reach;
            // The first half of the numbers steps back and the second half forward, each counting
            // from 1. With a reach of 10, number 0 would be 1 back, 9 would be 10 back, 10 would
            // be 1 forward and 12 would be 3 forward.
            const int places = number % reach + 1;
            // Goes in once, between the halves, and shows only when there are visible entries on
            // both sides of it.
            if (number == reach)
                steps.push_back({.name = "prev_img_submenu_sep", .visible = [&history] {
                                     return history.places_back() > 0 && history.places_forward() > 0;
                                 }});
            // A step back is negative for restore_history_image, while the label and the
            // visibility test use the bare distance. With 2 places back, "minus 1" and "minus 2"
            // show and "minus 3" does not. `back` and `places` are captured by value because they
            // end with each turn of the loop.
            steps.push_back({.name = fmt::format("prev_img_submenu_btn_{}", number),
                             .label = fmt::format("Current image {} {}", back ? "minus" : "plus", places),
                             .activate = run(restore_history_image, back ? -places : places),
                             .visible = [&history, back, places] {
                                 return places <= (back ? history.places_back() : history.places_forward());
                             }});
        }
        return steps;
    }

    // The exitnoask setting skips the question altogether. std::exit does not unwind the stack, so
    // the main_frame in main() is not destroyed. Status 0 belongs to this way out, whereas main()
    // itself returns 1. Being static lets run() take it as a plain function.
    static void confirm_quit(explorer& state) {
        if (state.settings.program.exitnoask ||
            state.user.ask("Really quit varquin?", answer::cancel) == answer::ok)
            std::exit(0);
    }

    workspace& work_;
    explorer& state_;
};

} // namespace

std::vector<menu_entry> menu_table(workspace& work) {
    return menus(work).all();
}

} // namespace varquin
