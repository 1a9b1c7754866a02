// Callbacks, event handlers and timers from lambdas. A widget owns the lambdas that are attached to it.
#pragma once

#include <Xm/Xm.h>

#include <chrono>
#include <functional>

namespace varquin {

using action = std::function<void()>;

void on_raw_callback(Widget widget, const char* callback_name, std::function<void(XtPointer)> handler);

void on(Widget widget, const char* callback_name, action handler);

// For a handler that wants the call data: `on<XmScaleCallbackStruct>(scale, XmNdragCallback, ...)`.
template <class CallData>
void on(Widget widget, const char* callback_name, std::function<void(const CallData&)> handler) {
    on_raw_callback(widget, callback_name, [handler = std::move(handler)](XtPointer data) {
        handler(*static_cast<CallData*>(data));
    });
}

void on_event(Widget widget, EventMask mask, std::function<void(const XEvent&)> handler);

// The window manager's close button then does nothing but call the handler.
void on_window_close(Widget shell, action handler);

// Fires once for each start, unless it is stopped, started again or destroyed first.
class timer {
public:
    explicit timer(XtAppContext context) : context_(context) {}
    ~timer() { stop(); }
    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;

    void start(std::chrono::milliseconds delay, action handler);
    void stop();

private:
    XtAppContext context_;
    XtIntervalId id_ = 0;
    action handler_;
};

} // namespace varquin
