/*
 * Checks the small window that shows a Julia set or an orbit for the point under the pointer, and
 * the switches between an image and its Julia counterpart. The window tests draw an image, open a
 * window over it, move and press keys, and compare the canvas with a picture taken beforehand. The
 * switch tests hand over a function that plays the user: it points at the top left pixel and
 * presses a closing key. Closing a window or switching back has to bring back the earlier pixels
 * exactly.
 */
#include "explorer/julia_switches.h"
#include "fractals/type_table.h"
#include "support/harness.h"

namespace varquin {
namespace {

constexpr keysym escape = 0xff1b;
// A third of the 640 by 480 canvas each way. Its middle is about (532, 400), which the distances
// below are measured from.
constexpr rectangle lower_right{426, 320, 213, 160};

// Takes in the pixels outside the view window too. The view is widened on a copy, so the program
// keeps its own.
picture whole_canvas(const test_program& program) {
    pixel_canvas canvas = program.state.canvas;
    canvas.set_view_window({0, 0, canvas.canvas_size().width, canvas.canvas_size().height});
    return picture_of(canvas);
}

// The coordinates are those of the canvas, and blank is the colour that does not count as drawn.
std::vector<point> pixels_in(const rectangle& area, const test_program& program, int blank = 0) {
    std::vector<point> drawn;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (program.state.canvas.get_color(x, y) != blank)
                drawn.push_back({x, y});
        }
    }
    return drawn;
}

// An image with a window open over it.
struct opened {
    // The image has to be finished and copied before the window opens, as the copy is what the
    // canvas is later compared with. That is also why window is optional: it cannot be built along
    // with the other members.
    opened(const std::string& options, window_mode mode) : program(options) {
        program.draw();
        before = whole_canvas(program);
        window.emplace(program.state, mode, memory);
    }

    // Drawing starts only after the last key, so an empty string simply draws what is pending.
    void press(std::string_view keys) {
        for (const char key : keys)
            window->press(key);
        draw();
    }

    void point_at(point pixel) {
        window->point_at(pixel);
        draw();
    }

    // Stops after 100,000 steps, because one of the preview methods goes on for as long as it is
    // asked.
    void draw() {
        for (int step = 0; step < 100'000 && window->draw_step();)
            ++step;
    }

    test_program program;
    picture before;
    window_memory memory;
    // Declared last so that it is destroyed first, while the program and the memory it was given
    // still exist.
    std::optional<julia_window> window;
};

TEST(julia_window, previews_the_unit_circle_at_the_origin_by_every_method) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"float=no", ""},
                                                         {"colors=zzz<4>zzz000zzz<247>zzz", ""},
                                                         {"debug=300", ""},
                                                         {"debug=300", "9"}};
    for (const auto& [options, keys] : cases) {
        opened it(options, window_mode::julia_preview);
        it.point_at({399, 240});
        it.press(keys);
        // One case brings a palette of its own, so the background is looked up as the darkest
        // colour and not taken to be 0.
        const std::vector<point> ring =
            pixels_in(lower_right, it.program, find_special_colors(it.program.state.colors).darkest_color);
        // The preimages of the attracting fixed point leave some dots inside.
        const auto radius = [](point at) { return std::hypot(at.x - 531.5, at.y - 399.5); };
        // The circle has a radius of about 40 pixels and so a circumference of about 251; more
        // than 220 pixels means a nearly closed ring.
        ASSERT_GT(std::ranges::count_if(ring, [&](point at) { return radius(at) > 38; }), 220) << options;
        EXPECT_LT(radius(std::ranges::max(ring, {}, radius)), 41.5) << options;
        EXPECT_LT(ring.size(), 1000U) << options;
        // With debug=300 there is more to draw even after the limit of steps, while the other
        // methods have finished.
        EXPECT_EQ(it.window->draw_step(), std::string_view(options) == "debug=300");
    }
}

TEST(julia_window, shows_the_orbit_of_the_point_in_floating_point) {
    for (const char* options : {"type=julia params=-0.4/0.3", "type=julia params=-0.4/0.3 float=no"}) {
        opened it(options, window_mode::orbits);
        it.point_at({300, 200});
        const complex_double start = it.memory.last_point.value();
        EXPECT_NEAR(start.x, -2 + 300 * 4 / 639.0, 1e-5);
        complex_double z = start;
        // The first dot is the start itself, drawn at (532, 400) in colour 1. Later dots lie at
        // their distance from the start, 117 pixels to the unit across and 120 upwards, and the
        // colour counts the steps.
        for (int step = 1; step < 6; ++step, z = square(z) + complex_double{-0.4, 0.3})
            EXPECT_EQ(it.program.shown()(static_cast<int>(532 + (z.x - start.x) * 117),
                                         static_cast<int>(400 - (z.y - start.y) * 120)),
                      step);
    }
}

TEST(julia_window, circles_and_lines_stay_in_the_rectangle_and_are_quick_at_any_zoom) {
    opened it("maxiter=3", window_mode::orbits);
    it.point_at({420, 220});
    EXPECT_EQ(pixels_in(lower_right, it.program).size(), 2U);
    it.press("C");
    for (const point at : pixels_in(lower_right, it.program)) {
        // Colour 1 belongs to the first circle, whose radius of 53 is a third of the height of
        // 160.
        if (it.program.state.canvas.get_color(at.x, at.y) == 1) {
            ASSERT_NEAR(std::hypot(at.x - 532, at.y - 400), 53, 0.6);
        }
    }
    EXPECT_GT(pixels_in(lower_right, it.program).size(), 450U);

    it.press("L");
    // 700 presses, in strings of 50 with a drawing after each, so shapes far larger than the
    // rectangle have to be clipped quickly.
    for (int i = 0; i < 14; ++i)
        it.press(std::string(50, '>'));
    it.press("z" + std::string(150, '>') + "C");
    it.point_at({480, 260});
    EXPECT_GT(pixels_in(lower_right, it.program).size(), 70U);
    it.press("q");
    // Compares the whole canvas, so a pixel drawn outside the rectangle would show up here as
    // well.
    EXPECT_EQ(whole_canvas(it.program), it.before);
    EXPECT_FALSE(it.window->chosen_julia_point);
}

TEST(julia_window, dodges_the_pointer_and_leaves_the_image_as_it_was) {
    opened it("potential=255/200/100/16bit maxiter=30", window_mode::orbits);
    const int height = it.program.state.canvas.get_value(600, 400);
    it.point_at({900, 400});
    it.window->press(0xff50);
    // The pointer beyond the right edge counts as column 639; the key then moves one pixel left
    // and one up.
    EXPECT_EQ(it.window->pixel(), (point{638, 399}));
    // The pointer is now where the window was, so the window has moved to the lower left and the
    // image is back here. Pointing into the new place below drives it away again.
    EXPECT_EQ(it.program.shown()(600, 400), it.before(600, 400));
    EXPECT_TRUE(pixels_in({2, 320, 213, 160}, it.program).empty());
    it.point_at({100, 400});
    EXPECT_EQ(it.program.shown()(100, 400), it.before(100, 400));

    it.press(" ");
    EXPECT_EQ(whole_canvas(it.program), it.before);
    EXPECT_EQ(it.program.state.canvas.get_value(600, 400), height);
    EXPECT_FALSE(it.program.state.tool_window_up);
    // A new window starts at the last pixel of the one before, which the shared memory has kept.
    EXPECT_EQ(julia_window(it.program.state, window_mode::orbits, it.memory).pixel(), (point{100, 400}));
}

TEST(julia_window, uses_the_room_that_a_smaller_image_leaves) {
    opened small("viewwindows=3.2", window_mode::orbits);
    const rectangle place{220, 110, 200, 150};
    const picture image = small.program.shown();
    EXPECT_EQ(image(0, 0), small.before(place.x, place.y));
    small.press("C");
    EXPECT_EQ(small.program.shown(), image);
    // The orbit now has the full canvas: the circle is centred on (320, 240) and its radius is 480
    // / 3 = 160. It passes outside the image, which therefore stays unchanged.
    EXPECT_EQ(small.program.state.canvas.get_color(320 + 160, 240), 1);
    small.press("h");
    // The image has 200 * 150 = 30,000 pixels, nearly all of them blank once it is hidden.
    EXPECT_GT(small.program.shown().count(0), 29000);
    // Shows the image, hides it again and closes, so closing has to bring back a hidden image.
    small.press("hh ");
    EXPECT_EQ(whole_canvas(small.program), small.before);
    EXPECT_EQ(small.program.state.canvas.view_window(), place);

    opened larger("viewwindows=1.6", window_mode::orbits);
    larger.press("");
    larger.press("s");
    EXPECT_NE(larger.program.shown()(520, 390), 0);
    // After s the picture is the whole canvas with the window drawn into it, and no longer the
    // smaller view.
    EXPECT_EQ(larger.program.shown().size, default_canvas_size);
    EXPECT_FALSE(larger.program.state.settings.window.view_window);
}

TEST(julia_window, opens_over_every_escape_time_type_and_leaves_its_settings_alone) {
    int openings = 0;
    for (const fractal_type_row& row : fractal_type_table) {
        if (!row.is_offered())
            continue;
        test_program program(std::string("float=no type=").append(row.name), small_canvas);
        const iteration_settings before = program.state.settings.iteration;
        window_memory memory;
        memory.style = {.circles = true, .lines = true};
        julia_window window(program.state, window_mode::orbits, memory);
        // Not every offered type has orbits to show. Those without still have to pass the two
        // checks after this block.
        if (window.is_open()) {
            ++openings;
            while (window.draw_step()) {
            }
            EXPECT_GT(program.shown().count(1), 0) << row.name;
            window.press(' ');
        }
        EXPECT_EQ(program.shown().colors().size(), 1U) << row.name;
        EXPECT_EQ(program.state.settings.iteration, before) << row.name;
    }
    // Guards against passing because hardly any window opened.
    EXPECT_GT(openings, 50);
}

struct switching {
    explicit switching(const std::string& options) : program(options, small_canvas), first(program.draw()) {}

    test_program program;
    picture first;
    keysym closing_key = ' ';
    int openings = 0;
    // The closing key is read when the window opens, so a test can change it after construction.
    julia_switches switches{program.state, [this](julia_window& window) {
                                ++openings;
                                window.point_at({0, 0});
                                window.press(closing_key);
                            }};
    const iteration_settings& iteration = program.state.settings.iteration;
};

TEST(julia_switches, space_goes_to_the_julia_set_of_the_chosen_point_and_back) {
    for (const keysym key : {keysym{' '}, escape, keysym{'x'}}) {
        switching it("corners=-0.75/0.25/-0.5/0.25");
        it.closing_key = key;
        pan_zoom_box(it.program.state);
        it.switches.switch_to_twin();
        // Space and escape take the point under the pointer, the corner (-0.75, 0.25). With x the
        // middle of the view is used: (-0.75 + 0.25) / 2 = -0.25 and (-0.5 + 0.25) / 2 = -0.125.
        EXPECT_GT(agreement(it.program.shown(), draw(key == 'x' ? "type=julia params=-0.25/-0.125"
                                                                : "type=julia params=-0.75/0.25",
                                                     small_canvas)),
                  0.999);
        it.switches.switch_to_twin();
        EXPECT_EQ(it.program.shown(), it.first);
    }
}

TEST(julia_switches, space_without_a_way_back_or_without_a_twin) {
    switching julia("type=julia params=0.25/0.5");
    julia.switches.switch_to_twin();
    EXPECT_EQ(julia.iteration.fractal_type, fractal_id::mandel_float);
    // With no earlier image to return to, the new view is centred on the parameters: 0.25 - 2 =
    // -1.75 and 0.5 + 1.5 = 2.
    EXPECT_NEAR(julia.program.state.settings.view.corner_xmin, -1.75, 1e-9);
    EXPECT_NEAR(julia.program.state.settings.view.corner_ymax, 2, 1e-9);

    switching biomorph("biomorph=3");
    biomorph.switches.switch_to_twin();
    EXPECT_NEAR(biomorph.program.state.settings.view.corner_xmin, -6, 1e-9);

    for (const char* options : {"params=0.1/0", "type=test"}) {
        switching none(options);
        none.switches.switch_to_twin();
        none.switches.switch_inverse_julia();
        EXPECT_EQ(none.openings, 0);
        // One stored image means that the refused switches added nothing to the history.
        EXPECT_EQ(none.program.state.history.stored(), 1);
    }
}

TEST(julia_switches, the_preview_mode_is_warned_of_once) {
    switching it("viewwindows=1.5");
    // The cancel answers the warning and stops the first switch. The second goes ahead without
    // another message.
    it.program.user.answers = {answer::cancel};
    it.switches.switch_to_twin();
    EXPECT_EQ(it.openings, 0);
    it.switches.switch_to_twin();
    EXPECT_EQ(it.iteration.fractal_type, fractal_id::julia_float);
    EXPECT_EQ(it.program.user.messages.size(), 1U);
}

TEST(julia_switches, j_leads_to_the_inverse_view_and_back_with_its_colours) {
    switching it("type=julia miim=breadth/left");
    it.switches.switch_inverse_julia();
    EXPECT_EQ(it.program.state.type_row().shown_name(), "julia_inverse");
    EXPECT_NE(it.program.shown(), it.first);
    EXPECT_NE(it.program.state.colors.palette, default_palette());
    it.switches.show_orbits();
    EXPECT_EQ(it.openings, 0);
    it.switches.switch_inverse_julia();
    EXPECT_EQ(it.program.shown(), it.first);
    EXPECT_EQ(it.program.state.colors.palette, default_palette());

    it.program.state.settings.options.miim_traversal = miim_order::random_walk;
    // The random walk is cut short by a key and must not be taken for a finished image.
    it.program.user.press_after(5);
    it.switches.switch_inverse_julia();
    EXPECT_NE(it.program.status(), image_status::complete);
}

TEST(julia_switches, a_formula_that_has_gone_opens_no_window_and_harms_no_later_image) {
    const scratch_directory scratch;
    write_text("t.frm", "m { z = 0: z = z*z + pixel, |z| < 4 }");
    switching it("type=formula formulafile=t.frm formulaname=m");
    it.switches.show_orbits();
    EXPECT_EQ(it.openings, 1);
    std::filesystem::remove("t.frm");
    it.switches.show_orbits();
    EXPECT_EQ(it.openings, 1);
    EXPECT_EQ(it.program.shown(), it.first);
    // The failed opening must leave nothing behind that upsets the next drawing.
    it.program.set("type=julia");
    it.program.draw();
    EXPECT_EQ(it.program.status(), image_status::complete);
}

} // namespace
} // namespace varquin
