// A display of the test's own, with a window manager, and real key and pointer events on it.
#pragma once

#include "image/colors.h"
#include "image/geometry.h"

#include <sys/types.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// X's headers define macros that clash with GoogleTest's names, so tests see only these.
struct _XDisplay;
using x_window = unsigned long;

namespace varquin {

// Runs a function in a process of its own, which is ended with this object by the given signal, or killed
// outright when it has not ended a few seconds later.
class child_process {
public:
    explicit child_process(const std::function<void()>& body, int end_signal = SIGTERM);
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    // The exit status once it has ended; 128 and the signal's number if one ended it.
    std::optional<int> exit_status();

    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
    int end_signal_;
    std::optional<int> status_;
};

// Tries until the condition holds. False when it has not after a generous time.
bool eventually(const std::function<bool()>& condition);

struct screenshot {
    extent size;
    std::vector<rgb> pixels;

    rgb operator()(int col, int row) const { return pixels.at(row * size.width + col); }
    bool operator==(const screenshot&) const = default;
};

void PrintTo(const screenshot& shot, std::ostream* out);

struct display_options {
    int depth = 24;
    bool window_manager = true;
    // Without one, the server takes a free display number.
    std::optional<int> number = {};
};

class x_server {
public:
    explicit x_server(display_options options);
    ~x_server();

    const std::string& name() const { return name_; }
    pid_t window_manager_pid() const { return window_manager_ ? window_manager_->pid() : 0; }

    // Keys are named as in X, with modifiers in front: "d", "Escape", "Shift+r", "Control+F1".
    void key(const std::string& chord);
    void set_key(const std::string& name, bool down);
    void type(const std::string& text);

    void move_pointer(point on_screen);
    void set_button(int button, bool down);

    void focus(x_window window);
    // The window that has the keyboard focus, which the window manager may have chosen; 0 for none.
    x_window focused_window();
    void raise(x_window window);
    void move(x_window window, point on_screen);
    void resize(x_window window, extent size);
    void set_mapped(x_window window, bool mapped);

    // What the window manager's close button does.
    void request_close(x_window window);

    screenshot capture(x_window window);

    // What the server holds for the client that made the window, by kind ("WINDOW", "PIXMAP", "GC", ...).
    std::map<std::string, int> resources_of_client(x_window window);

private:
    std::optional<child_process> server_;
    std::optional<child_process> window_manager_;
    std::string name_;
    _XDisplay* display_ = nullptr;
};

} // namespace varquin
