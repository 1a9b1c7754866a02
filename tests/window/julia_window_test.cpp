/*
 * Checks the keys that open a second view beside the picture, one for Julia sets and one for
 * orbits. Each test keeps a capture of the finished picture, works in the extra view and then
 * compares again, so anything left behind on the canvas shows.
 */
#include "window/running_program.h"

namespace varquin {
namespace {

using julia_keys = window_test;

bool window_is_up(running_program& program) {
    return program.ask([](const explorer& state) { return state.tool_window_up; });
}

TEST_F(julia_keys, space_previews_the_julia_set_under_the_pointer_draws_it_and_returns) {
    running_program program("rate=1");
    program.key("d");
    const screenshot first = program.capture();
    program.key("space");
    program.move_to("canvas", {399, 240});
    EXPECT_TRUE(eventually([&] {
        const screenshot shot = program.capture();
        return shot(532, 400) == rgb{} && (shot(532, 360) != rgb{} || shot(532, 359) != rgb{});
    }));

    // Sent straight to the server, so the focus stays where the preview has it.
    program.server().key("space");
    program.settle();
    const complex_double c = program.ask([](const explorer& state) { return state.image.complex_param1; });
    // The default view runs from -2.5 to 1.5 over 639 steps, so column 399 gives about -0.00235.
    // Row 240 gives about -0.00313, counted down from 1.5.
    EXPECT_NEAR(c.x, -2.5 + 399 * 4 / 639.0, 1e-9);
    EXPECT_NEAR(c.y, 1.5 - 240 * 3 / 479.0, 1e-9);
    program.key("space");
    EXPECT_EQ(program.capture(), first);
}

TEST_F(julia_keys, the_orbit_window_keeps_keys_and_clicks_from_the_menus_and_leaves_no_trace) {
    running_program program;
    program.key("d");
    const screenshot first = program.capture();
    program.key("o");
    for (const char* key : {"Shift+l", "Shift+c", "Shift+z", "Left"})
        program.key(key);
    program.drag("canvas", {100, 100}, {500, 400});
    EXPECT_TRUE(window_is_up(program));
    EXPECT_NE(program.capture(), first);

    // In other tests this key opens the basic options; here it may only close the orbit window.
    program.key("x");
    EXPECT_FALSE(window_is_up(program));
    EXPECT_FALSE(program.is_shown("basic_options_dialog"));
    EXPECT_EQ(program.capture(), first);
}

} // namespace
} // namespace varquin
