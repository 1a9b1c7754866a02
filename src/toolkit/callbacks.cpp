/*
 * Connects C++ function objects to the C callbacks of Xt and Motif. Each handler is moved to the
 * heap by attach, its address travels as the client data, and a small plain function casts it back
 * and calls it. The widget's destroy callback deletes it. The timer keeps its handler in itself
 * instead.
 */
#include "toolkit/callbacks.h"

#include "toolkit/widgets.h"

#include <Xm/Protocols.h>

#include <utility>

namespace varquin {
namespace {

// Moves a handler to where it lives for as long as the widget does.
template <class Handler>
Handler* attach(Widget widget, Handler handler) {
    // The pointer stays valid until the widget's destroy callbacks run. Xt puts those off until
    // the current event has been dispatched, so a handler may destroy its own widget.
    auto* owned = new Handler(std::move(handler));
    XtAddCallback(
        widget, XmNdestroyCallback,
        [](Widget, XtPointer client, XtPointer) { delete static_cast<Handler*>(client); }, owned);
    return owned;
}

using raw_handler = std::function<void(XtPointer)>;

// The client data must point to exactly a raw_handler, as the cast cannot check it.
void call_raw_handler(Widget, XtPointer client, XtPointer data) {
    (*static_cast<raw_handler*>(client))(data);
}

} // namespace

void on_raw_callback(Widget widget, const char* callback_name, raw_handler handler) {
    XtAddCallback(widget, callback_name, call_raw_handler, attach(widget, std::move(handler)));
}

void on(Widget widget, const char* callback_name, action handler) {
    on_raw_callback(widget, callback_name, [handler = std::move(handler)](XtPointer) { handler(); });
}

void on_event(Widget widget, EventMask mask, std::function<void(const XEvent&)> handler) {
    const auto call = [](Widget, XtPointer client, XEvent* event, Boolean*) {
        (*static_cast<decltype(handler)*>(client))(*event);
    };
    XtAddEventHandler(widget, mask, False, call, attach(widget, std::move(handler)));
}

void on_window_close(Widget shell, action handler) {
    // Stops Motif from closing the shell by itself.
    set_values(shell, {{XmNdeleteResponse, XmDO_NOTHING}});
    Display* display = XtDisplay(shell);
    // The lambda is wrapped in a raw_handler explicitly; otherwise attach would store the lambda's
    // own type, and the cast in call_raw_handler would be wrong.
    XmAddProtocolCallback(
        shell, XInternAtom(display, "WM_PROTOCOLS", False), XInternAtom(display, "WM_DELETE_WINDOW", False),
        call_raw_handler,
        attach(shell, raw_handler([handler = std::move(handler)](XtPointer) { handler(); })));
}

void timer::start(std::chrono::milliseconds delay, action handler) {
    stop();
    handler_ = std::move(handler);
    const auto fire = [](XtPointer client, XtIntervalId*) {
        auto& self = *static_cast<timer*>(client);
        // Cleared first, because this timeout is already spent and a new start must not try to
        // remove it. The handler is then moved out of the member, so that a restart does not
        // destroy the function that is running.
        self.id_ = 0;
        // The handler may start the timer again.
        std::exchange(self.handler_, nullptr)();
    };
    id_ = XtAppAddTimeOut(context_, delay.count(), fire, this);
}

void timer::stop() {
    // Does nothing when no timeout is pending. The handler itself is kept until the next start or
    // the timer's end.
    if (id_ != 0)
        XtRemoveTimeOut(std::exchange(id_, 0));
}

} // namespace varquin
