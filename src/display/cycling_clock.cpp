/*
 * Ties the colour tools to a timer of the application, so that restart_clock makes cycle_tick run
 * at the chosen interval while cycling is active.
 */
#include "display/cycling_clock.h"

namespace varquin {
namespace {

struct clocked_color_tools {
    explicit clocked_color_tools(workspace& work) : tools(work.state), clock(work.app.context()) {
        tools.restart_clock = [this, &cycling_active = work.state.cycling_active] {
            // Stopping comes first, so a restart with cycling switched off leaves the clock still.
            clock.stop();
            if (cycling_active)
                clock.start(std::chrono::milliseconds(tools.cycling.cycle_interval_ms),
                            [this] { tools.cycle_tick(); });
        };
    }

    color_tools tools;
    timer clock;
};

} // namespace

color_tools& color_tools_of(workspace& work) {
    return work.app.kept<clocked_color_tools>(work).tools;
}

} // namespace varquin
