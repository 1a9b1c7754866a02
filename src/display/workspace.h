// The parts of the running program that a dialog or a menu entry works with.
#pragma once

#include "display/canvas_view.h"
#include "display/window_sizer.h"
#include "explorer/explorer.h"
#include "toolkit/application.h"

namespace varquin {

struct workspace {
    application& app;
    explorer& state;
    canvas_view& view;
    window_sizer& sizer;

    // As it was before the options were read, for "Defaults" to show.
    const int start_up_rseed = state.settings.options.rseed;
};

} // namespace varquin
