#include "display/julia_window_loop.h"

#include <X11/Xutil.h>
#include <X11/cursorfont.h>

namespace varquin {
namespace {

using namespace std::chrono_literals;

constexpr auto drawing_slice = 10ms;

class window_loop {
public:
    window_loop(workspace& work, julia_window& window)
        : work_(work), window_(window), display_(work.app.display()), canvas_(XtWindow(work.view.widget())) {}

    void run() {
        const busy_scope busy(work_.state.user);
        const auto usual_events = static_cast<long>(XtBuildEventMask(work_.view.widget()));
        XSelectInput(display_, canvas_, usual_events | PointerMotionMask | LeaveWindowMask);
        work_.app.set_cursor(XC_circle);
        show_point();
        while (window_.is_open()) {
            XEvent event;
            XtAppNextEvent(work_.app.context(), &event);
            handle(event);
        }
        XSelectInput(display_, canvas_, usual_events);
    }

private:
    void handle(XEvent& event) {
        if (event.type == KeyPress)
            return press(event.xkey);
        if (event.type == KeyRelease)
            last_release_ = event.xkey;
        if ((event.type == MotionNotify || event.type == LeaveNotify) && event.xany.window == canvas_)
            follow_pointer();
        if (event.type != MotionNotify && event.type != ButtonPress && event.type != ButtonRelease)
            XtDispatchEvent(&event);
    }

    void press(const XKeyEvent& event) {
        // A key that is held repeats as a release and a press at the same moment. The one that opened the
        // window must not close it again that way.
        opening_key_held_ &= event.keycode == last_release_.keycode && event.time == last_release_.time;
        const keysym key = decode_key(event).key;
        if (opening_key_held_ || key == NoSymbol || IsModifierKey(key))
            return;
        window_.press(key);
        if (window_.is_open())
            show_point();
    }

    // The server is asked, since an event may be older than the last time that the pointer was put somewhere.
    point read_pointer() const {
        Window unused_window = None;
        point on_root;
        point on_canvas;
        unsigned buttons = 0;
        XQueryPointer(display_, canvas_, &unused_window, &unused_window, &on_root.x, &on_root.y, &on_canvas.x,
                      &on_canvas.y, &buttons);
        return on_canvas;
    }

    void follow_pointer() {
        if (const point now = read_pointer(); now != std::exchange(pointer_, now)) {
            window_.point_at(now);
            draw();
        }
    }

    // The pointer is taken along only while it is on the canvas.
    void show_point() {
        XWarpPointer(display_, canvas_, canvas_, 0, 0, 0, 0, window_.pixel().x, window_.pixel().y);
        pointer_ = read_pointer();
        draw();
    }

    void draw() {
        const auto deadline = std::chrono::steady_clock::now() + drawing_slice;
        bool more = true;
        while (more && std::chrono::steady_clock::now() < deadline)
            more = window_.draw_step();
        work_.view.refresh();
        if (more)
            next_slice_.start(1ms, [this] { draw(); });
    }

    workspace& work_;
    julia_window& window_;
    Display* display_;
    Window canvas_;
    timer next_slice_{work_.app.context()};
    point pointer_;
    XKeyEvent last_release_{};
    bool opening_key_held_ = true;
};

} // namespace

void run_julia_window(workspace& work, julia_window& window) {
    window_loop(work, window).run();
}

} // namespace varquin
