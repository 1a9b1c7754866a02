#include "support/harness.h"

#include <hwy/targets.h>

namespace varquin {
namespace {

TEST(vector_orbits, give_the_picture_of_single_orbits_on_every_instruction_set) {
    const std::string seahorse = "corners=-0.7536/-0.7336/0.1239/0.1389 maxiter=700 ";
    const std::string views[] = {
        seahorse + "passes=1 periodicity=no inside=zmag outside=summ",
        seahorse + "passes=g potential=255/300/500",
        "passes=2 maxiter=1000 periodicity=show params=0.3/-0.2",
        "passes=b maxiter=17 inside=maxiter corners=-2.1/-1.9/-0.1/0.1",
        "passes=t maxiter=33 decomp=0/1",
        "passes=1 maxiter=400 periodicity=show type=julia params=-0.12/0.75 invert=0.3",
        // Short orbits, many of which end in each stretch of the kernel; the colour needs their last point.
        "passes=1 maxiter=300 periodicity=no type=julia params=-0.745/0.113 corners=0/0.8/0/0.6 outside=real",
    };
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        // A shown dot keeps the scans from asking ahead.
        for (const std::string& view : views)
            EXPECT_EQ(draw(view, small_canvas), draw(view + " showdot=1", small_canvas))
                << hwy::TargetName(target) << view;
    }
    hwy::SetSupportedTargetsForTest(0);
}

} // namespace
} // namespace varquin
