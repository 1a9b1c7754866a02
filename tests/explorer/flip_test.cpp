/*
 * Checks that a flip changes the pixels and the corners of the view together, by drawing the image
 * afresh from the new corners and comparing. Flipping twice has to restore both exactly, and
 * images that cannot be flipped are refused with a message.
 */
#include "explorer/flip.h"
#include "support/harness.h"

namespace varquin {
namespace {

using testing::ElementsAre;

TEST(flip, mirrors_the_pixels_and_the_corners_alike) {
    // The second view gives a third corner, so its rectangle is skewed and the mirroring cannot
    // rely on upright edges.
    for (const std::string view : {"corners=-1/0/0/0.75", "corners=-1/0.3/0/0.75/-0.8/-0.1"}) {
        for (const flip_mode mode : {flip_mode::horizontal, flip_mode::vertical, flip_mode::both}) {
            test_program program(view + " passes=1", {161, 121});
            const picture first = program.draw();
            pan_zoom_box(program.state);
            flip_image(program.state, mode);
            EXPECT_FALSE(program.state.zoom.is_shown());
            EXPECT_EQ(program.status(), image_status::complete);

            const picture flipped = program.shown();
            // A low agreement proves that the picture changed at all; the next line allows a few
            // pixels to differ between mirroring and calculating.
            EXPECT_LT(agreement(flipped, first), 0.7);
            EXPECT_GT(agreement(flipped, program.draw()), 0.998) << view << code_of(mode);
        }
    }
}

TEST(flip, twice_is_exactly_no_flip) {
    for (const flip_mode mode : {flip_mode::horizontal, flip_mode::vertical, flip_mode::both}) {
        test_program program("corners=-1.1/0.3/0.1/0.7", {161, 121});
        const picture first = program.draw();
        const view_corners view = program.state.settings.view;
        flip_image(program.state, mode);
        flip_image(program.state, mode);
        EXPECT_EQ(program.shown(), first);
        EXPECT_EQ(program.state.settings.view, view);
    }
}

TEST(flip, needs_a_whole_picture_of_a_type_that_can_be_mirrored) {
    test_program program("corners=-1/0/0/0.75");
    const view_corners view = program.state.settings.view;
    flag_for_recalculation(program.state);
    flip_image(program.state, flip_mode::both);
    EXPECT_EQ(program.state.settings.view, view);
    program.draw_until_key(2);
    flip_image(program.state, flip_mode::both);
    // The image is still unfinished here, so the third message shows that the type is judged
    // before completeness.
    program.set("type=bifurcation");
    flip_image(program.state, flip_mode::both);
    EXPECT_THAT(program.user.messages,
                ElementsAre("Cannot flip a non-completed image.", "Cannot flip a non-completed image.",
                            "Cannot flip this image."));
}

} // namespace
} // namespace varquin
