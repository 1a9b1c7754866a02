// Asks the window manager for the window size that gives the canvas a certain size.
#pragma once

#include "explorer/explorer.h"
#include "explorer/window_sizes.h"
#include "toolkit/application.h"

namespace varquin {

class window_sizer {
public:
    window_sizer(application& app, Widget canvas, const explorer& state)
        : app_(app), canvas_(canvas), state_(state), retry_timer_(app.context()) {}

    window_sizes sizes() const;

    // False when the size does not fit on the screen and the user, asked about that, has declined. The menu
    // bar wraps in a narrow window, so one request may not do; if eleven do not, `on_refusal` is called,
    // and without one the program ends.
    bool request_canvas_size(extent size, action on_refusal = {});

private:
    void send_request();
    void resize_retry_timer();

    application& app_;
    Widget canvas_;
    const explorer& state_;
    timer retry_timer_;
    extent requested_;
    action on_refusal_;
    bool oversize_request_ = false;
    int resize_retry_count_ = 0;
};

} // namespace varquin
