/*
 * Gives an image a window that draws the Julia set or orbit of the point under the pointer.
 * Opening it moves the image to the top-left corner, copies the canvas and starts a first drawing.
 * Each later move or setting key picks a pixel, clears the window's area and leaves a new function
 * object, which the driver then calls step by step. Parts of the image that the window has covered
 * come back from the copy. A key that is neither a move nor a setting closes the window.
 */
#include "explorer/julia_window.h"

#include "engine/calc_init.h"
#include "fractals/type_table.h"

namespace varquin {
namespace {

constexpr keysym escape_key = 0xff1b;

// The arrows, the keys around them on a keypad, and Return, which starts again in the same place.
std::optional<point> move_for(keysym key) {
    switch (key) {
    case 0xff51: return point{-1, 0}; // Left
    case 0xff52: return point{0, -1}; // Up
    case 0xff53: return point{1, 0};  // Right
    case 0xff54: return point{0, 1};  // Down
    case 0xff50:
    case 0xffd8: return point{-1, -1}; // Home, F27
    case 0xff55:
    case 0xffda: return point{1, -1}; // Prior, F29
    case 0xff57:
    case 0xffde: return point{-1, 1}; // End, F33
    case 0xff56:
    case 0xffe0: return point{1, 1}; // Next, F35
    case 0xff0d:
    case 0xff8d: return point{0, 0}; // Return, KP_Enter
    default: return std::nullopt;
    }
}

// Changes the window's own settings to floating point before the constants are derived from them.
// The status goes into a local variable, so the image's own status is not touched.
image_constants constants_in_float(user_settings& settings, const explorer& state) {
    settings.iteration.float_flag = true;
    image_status status = image_status::parameters_changed;
    return calc_init(settings, fractal_type_table, state.canvas.view_window().size(), state.colors.num_colors,
                     status);
}

// `fill_line` takes the last column, not a width: an area 266 wide from x = 532 ends at 797.
void fill(pixel_canvas& canvas, const rectangle& area, int color) {
    for (int y = area.y; y < area.y + area.height; ++y)
        canvas.fill_line(y, area.x, area.x + area.width - 1, color);
}

// Works from a full copy, because the old and the new place can overlap. The copy keeps the old
// view window, so the same x and y read from the old place and write to the new one. Colors and
// values both have to move.
void move_image(explorer& state, point to, int blank_color) {
    pixel_canvas& canvas = state.canvas;
    const rectangle place{to.x, to.y, canvas.image_width(), canvas.image_height()};
    if (place == canvas.view_window())
        return;
    state.zoom.erase();
    const pixel_canvas old = canvas;
    fill(canvas, {0, 0, place.width, place.height}, blank_color);
    canvas.set_view_window(place);
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            canvas.put_color(x, y, old.get_color(x, y));
            canvas.put_value(x, y, old.get_value(x, y));
        }
    }
}

} // namespace

// The order of the members matters. `constants_in_float` alters `settings_` before `image_` is
// made from it, `calc_` refers to members built earlier, and `grid_` keeps its own copy of the
// coordinates because an orbit overwrites those in `image_`.
julia_window::julia_window(explorer& state, window_mode mode, window_memory& memory)
    : state_(state), mode_(mode), memory_(memory), settings_(state.settings),
      image_(constants_in_float(settings_, state)),
      orbits_(image_, state.canvas, state.user, 0), calc_{fractal_type_table[image_.fractal_type],
                                                          fractal_type_table,
                                                          settings_,
                                                          image_,
                                                          state.canvas,
                                                          state.colors,
                                                          progress_,
                                                          orbits_,
                                                          state.keys,
                                                          state.user,
                                                          {}},
      grid_(image_.grid), image_place_(state.canvas.view_window()), covered_({}),
      blank_color_(find_special_colors(state.colors).darkest_color) {
    // Comes before the image is moved and `tool_window_up` is set, so a window that stays closed
    // has neither to undo.
    if (!set_up_type())
        return;
    is_open_ = true;
    tool_was_up_ = std::exchange(state.tool_window_up, true);
    draws_ = mode == window_mode::orbits || image_.fractal_type == fractal_id::mandel_float;
    memory.walk.steps_taken = 0;

    // The copy is taken once the image is in the corner and before a drawing starts; otherwise
    // `uncover` would bring back misplaced or overdrawn pixels.
    move_image(state, {0, 0}, blank_color_);
    covered_ = state.canvas;
    lay_out();
    point_at(first_pixel());
}

// A preview draws from the point alone and needs no plan. An orbit needs the routine that the
// type's set-up supplies, so an aborted formula or a missing routine keeps the window closed.
bool julia_window::set_up_type() {
    if (calc_.row.routines.kind != calculation_kind::escape_time || image_.integer_math)
        return false;
    if (mode_ == window_mode::julia_preview)
        return true;
    plan_ = calc_.row.routines.image_setup_routine(calc_);
    state_.keys.get_key();
    return !plan_.formula_abort && plan_.routine;
}

// On an 800 x 600 canvas a third is 266 x 200. An image of 800 x 600 leaves no room and is
// overlaid at (532, 400); one of 500 x 400 leaves a corner of 300 x 200; one of 200 x 150 gets the
// drawing all around it.
void julia_window::lay_out() {
    const extent canvas = state_.canvas.canvas_size();
    const extent image = image_place_.size();
    const extent third{canvas.width / 3, canvas.height / 3};
    const extent free{canvas.width - image.width, canvas.height - image.height};
    if (free.width < third.width || free.height < third.height || image.width > 1023) {
        area_.bounds = {2 * third.width, 2 * third.height, third.width, third.height};
    } else if (image.width > third.width && image.height > third.height) {
        layout_ = layout::beside_image;
        area_.bounds = {image.width, image.height, free.width, free.height};
    } else {
        layout_ = layout::around_image;
        area_ = {{0, 0, canvas.width, canvas.height}, state_.canvas.view_window()};
    }
}

// Relies on the view window being at (0, 0) already. The remembered point may come from another
// view and fall outside this image, and then the middle is taken: in a width of 800, 0.5 * 799
// rounds to column 400.
point julia_window::first_pixel() const {
    const auto nearest = [&](complex_double fraction) {
        return point{saturate(std::round(fraction.x * (image_place_.width - 1))),
                     saturate(std::round(fraction.y * (image_place_.height - 1)))};
    };
    if (memory_.last_point) {
        const point last = nearest(fraction_of(image_.corners, *memory_.last_point));
        if (state_.canvas.view_window().contains(last))
            return last;
    }
    return nearest({0.5, 0.5});
}

// A pointer outside the image counts as its nearest edge pixel. The point is remembered even when
// nothing is drawn, so the next opening can start there.
void julia_window::point_at(point pointer) {
    pixel_ = {std::clamp(pointer.x, 0, image_place_.width - 1),
              std::clamp(pointer.y, 0, image_place_.height - 1)};
    memory_.last_point = grid_.point_of(pixel_);
    if (!draws_)
        return;
    if (layout_ == layout::over_image)
        dodge_pointer();
    clear_area();
    start_drawing();
}

// Swaps the window between x = 2 * width and x = 2, for instance 532 and 2. The old place is
// uncovered first, while `bounds` still describes it.
void julia_window::dodge_pointer() {
    rectangle& bounds = area_.bounds;
    if (bounds.contains(pixel_) && pixel_.x != bounds.x && pixel_.y != bounds.y) {
        uncover(bounds);
        bounds.x = bounds.x == 2 * bounds.width ? 2 : 2 * bounds.width;
    }
}

void julia_window::start_drawing() {
    const window_plotter plotter(state_.canvas, area_, zoom_, memory_.style);
    const complex_double z = grid_.point_of(pixel_);
    // The orbit routine works on the first pixel, so its column entry becomes z and its row entry
    // zero. `grid_` still holds the true coordinates for the next move.
    if (mode_ == window_mode::orbits) {
        image_.grid.by_column.front() = z;
        image_.grid.by_row.front() = {};
        drawing_ = orbit_of_first_pixel(plotter, *plan_.routine, plan_.start, image_);
    } else if (settings_.program.debug == debug_mode::no_point_queue) {
        drawing_ = julia_by_walk(plotter, z, image_.num_colors, memory_.walk);
    } else {
        drawing_ = julia_by_queue(plotter, z, image_.num_colors);
    }
}

// Moves and settings return early and restart the drawing. Space and Escape both record the point,
// but Escape leaves the canvas as it is, while other closing keys restore it or, with "s", adopt
// it.
void julia_window::press(keysym key) {
    if (const std::optional<point> move = move_for(key))
        return point_at({pixel_.x + move->x, pixel_.y + move->y});
    if (adjust(key))
        return point_at(pixel_);

    if (key == ' ' || key == escape_key)
        chosen_julia_point = grid_.point_of(pixel_);
    if (key == 's' || key == 'S')
        adopt_whole_canvas();
    else if (key != escape_key)
        put_canvas_back();
    close();
}

// False for a key that is not one of the window's settings.
bool julia_window::adjust(keysym key) {
    // In orbits mode a digit changes no setting but still restarts the drawing. A 3 is not
    // accepted and therefore closes the window.
    if (key >= '0' && key <= '9' && key != '3') {
        if (mode_ == window_mode::julia_preview)
            memory_.walk.method = static_cast<int>(key - '0');
        return true;
    }
    switch (key) {
    case 'z':
    case 'Z': zoom_ = 1; break;
    case '<': zoom_ /= 1.15F; break;
    case '>': zoom_ *= 1.15F; break;
    case 'C': memory_.style.circles = !memory_.style.circles; break;
    case 'L': memory_.style.lines = !memory_.style.lines; break;
    case 'h':
    case 'H': switch_image_hidden(); break;
    default: return false;
    }
    return true;
}

void julia_window::switch_image_hidden() {
    if (layout_ == layout::around_image) {
        layout_ = layout::image_hidden;
        area_.spared = {};
    } else if (layout_ == layout::image_hidden) {
        layout_ = layout::around_image;
        area_.spared = state_.canvas.view_window();
        uncover(area_.spared);
    }
}

// The fill also runs over the spared image, which is then brought back from the copy.
void julia_window::clear_area() {
    fill(state_.canvas, area_.bounds, blank_color_);
    uncover(area_.spared);
}

void julia_window::uncover(const rectangle& area) {
    std::vector<std::uint8_t> line(area.width);
    for (int y = area.y; y < area.y + area.height; ++y) {
        covered_.get_line(y, area.x, line);
        state_.canvas.put_line(y, area.x, line);
    }
}

// A hidden image has to be visible again before `move_image` copies it to its former place.
void julia_window::put_canvas_back() {
    if (layout_ == layout::image_hidden)
        switch_image_hidden();
    if (layout_ == layout::over_image)
        uncover(area_.bounds);
    else if (layout_ == layout::around_image && draws_)
        clear_area();
    move_image(state_, {image_place_.x, image_place_.y}, blank_color_);
}

// The drawing becomes a part of the image, and can be saved with it.
void julia_window::adopt_whole_canvas() {
    const extent canvas = state_.canvas.canvas_size();
    state_.settings.window = {.final_aspect_ratio = canvas.aspect()};
    state_.canvas.set_view_window({0, 0, canvas.width, canvas.height});
}

// Dropping the drawing makes `draw_step` return false. The tool flag is cleared only if this
// window was the one that set it.
void julia_window::close() {
    drawing_ = nullptr;
    is_open_ = false;
    if (!tool_was_up_)
        state_.tool_window_up = false;
}

} // namespace varquin
