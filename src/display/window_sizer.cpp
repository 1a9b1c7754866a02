/*
 * Turns a wanted canvas size into requests for the size of the main window, and repeats them until
 * the canvas has it. request_canvas_size records the request and sends it; each sending starts a
 * timer, whose handler compares the explorer's window_size with the request and sends again,
 * reports the refusal or ends the program. A new request replaces the recorded one and begins a
 * new count.
 */
#include "display/window_sizer.h"

#include "toolkit/message_boxes.h"

#include <fmt/core.h>

namespace varquin {
namespace {

using namespace std::chrono_literals;

point offset_of(Widget widget) {
    return {get_value<Position>(widget, XmNx), get_value<Position>(widget, XmNy)};
}

} // namespace

window_sizes window_sizer::sizes() const {
    const Screen* screen = XtScreen(canvas_);
    return window_sizes_for({screen->width, screen->height}, offset_of(canvas_));
}

bool window_sizer::request_canvas_size(extent size, action on_refusal) {
    const window_sizes screen = sizes();
    const extent visible = screen.max_visible;
    const bool oversize = size.width > visible.width || size.height > visible.height;
    // Without verbose an oversize window is requested unasked. A declined question returns before
    // anything is recorded, so an earlier request goes on.
    if (oversize && state_.settings.program.verbose) {
        const std::string question = fmt::format(
            "New window size may be too large for this screen.\n"
            "Maximum values for a fully visible image are:\n\nWidth:  {:4}\nHeight: {:4}\n\n"
            "These values are based on the current\nmenu bar height of {} pixels.\n\nResize anyway?\n",
            visible.width, visible.height, screen.menu_bar_height);
        if (show_modal_dialog(app_, question, modal_buttons::ok_and_cancel) != answer::ok)
            return false;
    }
    requested_ = size;
    on_refusal_ = std::move(on_refusal);
    oversize_request_ = oversize;
    resize_retry_count_ = 0;
    send_request();
    return true;
}

void window_sizer::send_request() {
    // Read anew for each attempt, because the offset moves when the menu bar wraps. A canvas of
    // 640 x 480 at offset (0, 30) needs a window of 640 x 510.
    const point offset = offset_of(canvas_);
    const extent visible = sizes().max_visible;
    XWindowChanges changes{};
    changes.width = requested_.width + offset.x;
    changes.height = requested_.height + offset.y;
    // An oversize window keeps the zero position from the initialiser, which asks for the top left
    // corner.
    if (!oversize_request_) {
        changes.x = std::max((visible.width - changes.width) / 2, 0);
        changes.y = std::max((visible.height - changes.height) / 2, 0);
    }
    XReconfigureWMWindow(app_.display(), XtWindow(app_.toplevel()), XScreenNumberOfScreen(XtScreen(canvas_)),
                         CWX | CWY | CWWidth | CWHeight, &changes);
    retry_timer_.start(250ms, [this] { resize_retry_timer(); });
}

void window_sizer::resize_retry_timer() {
    const extent reached = state_.window_size;
    if (reached == requested_)
        return;
    // The first request is not counted here, so ten retries make eleven attempts before giving up.
    if (++resize_retry_count_ <= 10)
        return send_request();
    if (on_refusal_)
        return on_refusal_();
    show_fatal_dialog(
        app_,
        fmt::format("I've tried 10 times to accomodate your\nrequested window size of {} x {}.\n\n"
                    "The closest I could come was {} x {}.\n\nThis server cannot resize the main window\n"
                    "to the requested size. I'm giving up now,\nand the program will exit.\n\n"
                    "Better luck next time.\n",
                    requested_.width, requested_.height, reached.width, reached.height),
        1);
}

} // namespace varquin
