// The state of the running program, apart from its window. The other headers of this folder are the things
// that the user can do to it.
#pragma once

#include "engine/calc_progress.h"
#include "engine/image_constants.h"
#include "explorer/image_history.h"
#include "explorer/zoom_box.h"
#include "image/host.h"
#include "image/keyboard.h"
#include "image/pixel_canvas.h"
#include "params/options.h"
#include "settings/user_settings.h"

#include <optional>

namespace varquin {

constexpr extent default_canvas_size{640, 480};

// The sizes that an image can be calculated at.
constexpr extent min_image_size{80, 60};
constexpr extent max_image_size{2048, 2048};

struct explorer {
    explicit explorer(host& person) : user(person), keys(person) {}

    host& user;
    keyboard keys;
    user_settings settings;
    palette_state colors;

    // The picture, and what it was made with. The settings may have moved on since.
    pixel_canvas canvas{default_canvas_size};
    image_constants image;
    view_corners saved_corners;
    calc_progress progress;

    // The room that the window has for the canvas, which follows it unless the user has said otherwise.
    extent window_size = default_canvas_size;
    bool awaiting_window = false; // the canvas leads, and the window has been asked to follow
    bool window_refused = false;  // it will not, so the canvas leads only until the user resizes it

    zoom_box zoom;
    image_history history;
    unsigned save_count = 0;
    bool zoom_disabled = true;    // there is no picture, or the settings have left it behind
    bool image_on_screen = false; // the colour keys have something to act on
    bool tool_window_up = false;  // a tool has taken over the pointer on the canvas
    bool cycling_active = false;  // the colours are cycling

    const fractal_type_row& type_row() const;
};

// For applying options to it.
option_target options_of(explorer& state);

// Makes the next "Create Image" start afresh. The picture can still be zoomed.
void flag_for_recalculation(explorer& state);

// The same after a change that the picture's corners mean nothing for.
void flag_parameters_changed(explorer& state);

// Blanks the canvas and drops the zoom box.
void clear_image(explorer& state);

// The entries of the Reset menu.
void refresh_screen(explorer& state);
void reset_color(explorer& state);
void clear_screen(explorer& state);
void reset_parameters(explorer& state);
void reset_all(explorer& state);

// Takes note of the window's new size, and gives it a blank canvas to match.
void window_resized(explorer& state, extent size);

// The size that the canvas has once it has caught up with the window, and making it so.
extent canvas_size_to_come(const explorer& state);
void fit_canvas_to_window(explorer& state);

// Gives the canvas a size at once, and keeps it while the window catches up. Nothing is flagged.
void resize_canvas(explorer& state, extent size);

// Ends the start-up, once the options are read and the display has said how many colours it has.
void adopt_colors(explorer& state, int num_colors);

} // namespace varquin
