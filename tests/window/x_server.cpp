/*
 * Runs a private X server, and a window manager if wanted, as child processes, and acts on them as
 * an ordinary client: it fakes keys and pointer input, arranges windows, and reads back pixels and
 * resource counts. The constructor learns the display number through a pipe, connects, and only
 * then starts the window manager. Requests that return nothing are followed by a sync, so the
 * server has taken them in when a method returns; where that is not enough, eventually polls for
 * the effect. Errors from windows that have vanished are ignored, so methods must cope with failed
 * calls.
 */
#include "window/x_server.h"

#include "base/text.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <ostream>
#include <ranges>
#include <stdexcept>
#include <thread>

// The resource extension has no library on every system, so its one request is made here. Xlib's private
// header defines macros that clash with the standard library.
#include <X11/Xlibint.h>
#include <X11/extensions/XResproto.h>
#undef min
#undef max

namespace varquin {
namespace {

using namespace std::chrono_literals;

// Called in the child before exec, so the new program inherits the redirection and the test's own
// output is untouched.
void silence_output() {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
}

// The attributes start as zero because the call fails for a window that has vanished; callers then
// see a size of 0 x 0.
XWindowAttributes attributes_of(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return attributes;
}

} // namespace

child_process::child_process(const std::function<void()>& body, int end_signal) : end_signal_(end_signal) {
    // Buffered output would otherwise be copied into the child and could be written twice.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        // The kernel sends this signal when the parent dies, so that a crashed test leaves no
        // servers behind. The setting survives exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        body();
        // Reached when the body returns, as after a failed exec. Leaving by _exit keeps the child
        // from running the parent's exit handlers and destructors.
        _exit(127);
    }
}

child_process::~child_process() {
    // A process that has been reaped must not be signalled, because its number may belong to
    // another by now.
    if (exit_status())
        return;
    kill(pid_, end_signal_);
    // A process caught in a grab of its own may not end when it is asked to.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!exit_status() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    if (!exit_status()) {
        // This signal cannot be caught, so the wait without a time limit does end.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> child_process::exit_status() {
    // A process can be reaped only once, so the result is kept and waitpid is not called again.
    // Nothing is returned while it still runs.
    if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

// The condition is tried at least once, and then every 2 ms or so until it holds or 30 seconds
// have passed. It has to be cheap and free of side effects that add up.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

void PrintTo(const screenshot& shot, std::ostream* out) {
    *out << shot.size.width << " x " << shot.size.height << " screenshot";
}

x_server::x_server(display_options options) {
    // The server picks a free display number, and writes it to the pipe when it is ready.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("no pipe");
    server_.emplace([&] {
        silence_output();
        // Given a display number, the server writes that number once it is ready.
        const std::string number = options.number ? ":" + std::to_string(*options.number) : "";
        // The write end of the pipe stays open across exec, and the server is told its descriptor
        // number. The argument list ends at the first null pointer, so without a given number the
        // server picks one itself. With -noreset it does not start afresh when its last client
        // leaves.
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ready[1]).c_str(), "-nolisten", "tcp", "-noreset",
               "-screen", "0", ("1280x1024x" + std::to_string(options.depth)).c_str(), "-extension", "GLX",
               number.empty() ? nullptr : number.c_str(), nullptr);
    });
    // The parent's copy has to go, or the read below would never see the end of the pipe if the
    // server died.
    close(ready[1]);
    name_ = ":";
    // The number arrives as text with a newline, so "99" makes the name ":99". This read also
    // holds the constructor until the server is ready.
    for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        name_ += digit;
    close(ready[0]);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_)
        throw std::runtime_error("Xvfb did not start");
    // A window can vanish between being found and being used.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // A key held down for long on a slow machine would otherwise type itself several times.
    XAutoRepeatOff(display_);
    // The window manager may grab the server while it moves or resizes a window, until the button is
    // released; the events that end the grab must get through it.
    XTestGrabControl(display_, True);

    if (!options.window_manager)
        return;
    // The window manager answers SIGTERM by talking to the server from its signal handler, which deadlocks
    // inside Xlib when the signal comes during a read: it is killed outright.
    window_manager_.emplace(
        [&] {
            silence_output();
            execlp("mwm", "mwm", "-display", name_.c_str(), "-xrm", "*showFeedback: none", nullptr);
        },
        SIGKILL);
    // Only one client at a time may select this mask on the root window, and a window manager does
    // so to take control of the others. Its presence shows that mwm has taken over.
    if (!eventually([&] {
            return attributes_of(display_, DefaultRootWindow(display_)).all_event_masks &
                   SubstructureRedirectMask;
        }))
        throw std::runtime_error("mwm did not start");
}

x_server::~x_server() {
    // Both clients go before the server. Xlib ends the whole process when it finds its connection
    // broken, so the display must be closed while the server still runs.
    window_manager_.reset();
    XCloseDisplay(display_);
    server_.reset();
}

// The three modifiers have a left and a right key, and the left one is used. Other names are those
// of X key symbols, such as "Return".
void x_server::set_key(const std::string& name, bool down) {
    const bool modifier = name == "Shift" || name == "Control" || name == "Alt";
    const KeySym symbol = XStringToKeysym((modifier ? name + "_L" : name).c_str());
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), down, CurrentTime);
    XSync(display_, False);
}

void x_server::key(const std::string& chord) {
    // Keys go down in order and up in reverse, so "Shift+a" releases a while Shift is still held.
    // As + separates names, the plus key itself is written "plus".
    const std::vector<std::string_view> names = split(chord, '+');
    for (const std::string_view name : names)
        set_key(std::string(name), true);
    for (const std::string_view name : names | std::views::reverse)
        set_key(std::string(name), false);
}

void x_server::type(const std::string& text) {
    for (const char character : text) {
        // Latin-1 characters have key symbols equal to their codes. The cast keeps codes above 127
        // from turning negative.
        const KeySym symbol = static_cast<unsigned char>(character);
        // Shift is needed when the key gives another symbol without it: for A the plain key gives
        // a, so the chord is "Shift+A", while a is sent alone.
        const bool shifted = XkbKeycodeToKeysym(display_, XKeysymToKeycode(display_, symbol), 0, 0) != symbol;
        key(std::string(shifted ? "Shift+" : "") + XKeysymToString(symbol));
    }
}

void x_server::move_pointer(point on_screen) {
    XTestFakeMotionEvent(display_, 0, on_screen.x, on_screen.y, CurrentTime);
    XSync(display_, False);
}

void x_server::set_button(int button, bool down) {
    XTestFakeButtonEvent(display_, button, down, CurrentTime);
    // The window manager freezes the pointer while it looks at a click, so wait until the change has got
    // through.
    eventually([&] {
        Window root = None;
        Window child = None;
        point at;
        unsigned state = 0;
        // The coordinates are asked for only because the call demands them; both pairs land in the
        // same point, and just the state is used.
        XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &at.x, &at.y, &at.x, &at.y,
                      &state);
        // The button masks are consecutive bits starting at 256, so button 3 is tested with 1024.
        return ((state & Button1Mask << (button - 1)) != 0) == down;
    });
}

void x_server::focus(x_window window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

x_window x_server::focused_window() {
    Window window = None;
    int revert_to = 0;
    XGetInputFocus(display_, &window, &revert_to);
    // PointerRoot means that the focus follows the pointer, and is not a window. The focus also
    // falls back to it when a window focused by the method above goes away.
    return window == PointerRoot ? None : window;
}

void x_server::raise(x_window window) {
    // The window manager's frame is raised directly, so that it has happened when this returns.
    for (Window root = None, parent = None; true; window = parent) {
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, window, &root, &parent, &children, &count))
            return;
        XFree(children);
        if (parent == root)
            break;
    }
    XSetWindowAttributes attributes{};
    // The list is built before the loop starts, so its second value is the flag as it was. The
    // first pass sets the flag, which keeps the window manager from intercepting the raise, and
    // the second puts the old value back.
    for (const bool bypass : {true, static_cast<bool>(attributes_of(display_, window).override_redirect)}) {
        attributes.override_redirect = bypass;
        XChangeWindowAttributes(display_, window, CWOverrideRedirect, &attributes);
        if (bypass)
            XRaiseWindow(display_, window);
    }
    XSync(display_, False);
}

void x_server::move(x_window window, point on_screen) {
    XMoveWindow(display_, window, on_screen.x, on_screen.y);
    // The sync shows only that the server has the request. For a window under a window manager the
    // request may be redirected to it, and take effect later; the same holds for resizing and
    // mapping.
    XSync(display_, False);
}

void x_server::resize(x_window window, extent size) {
    XResizeWindow(display_, window, size.width, size.height);
    XSync(display_, False);
}

void x_server::set_mapped(x_window window, bool mapped) {
    if (mapped)
        XMapWindow(display_, window);
    else
        XUnmapWindow(display_, window);
    XSync(display_, False);
}

void x_server::request_close(x_window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    // With no event mask, the event goes to the client that created the window. It is then up to
    // that program to close it, as when a user presses the close button.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

screenshot x_server::capture(x_window window) {
    const XWindowAttributes attributes = attributes_of(display_, window);
    XImage* image =
        XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    // The call fails for a window that has vanished or is not on the screen; the caller gets an
    // empty screenshot.
    if (!image)
        return {};
    screenshot shot{{attributes.width, attributes.height}, {}};
    // Asking for a colour is a round trip to the server, so each distinct pixel value is looked up
    // once. A 640 x 480 window has 307200 pixels, but at depth 8 at most 256 values.
    std::map<unsigned long, rgb> known;
    for (int row = 0; row < attributes.height; ++row) {
        for (int col = 0; col < attributes.width; ++col) {
            XColor color{};
            color.pixel = XGetPixel(image, col, row);
            const auto [entry, is_new] = known.try_emplace(color.pixel);
            if (is_new) {
                XQueryColor(display_, attributes.colormap, &color);
                // The server gives 16 bits for each channel, and the upper eight are kept: 0x9999
                // becomes 0x99, or 153.
                const auto high_byte = [](unsigned short value) {
                    return static_cast<std::uint8_t>(value >> 8);
                };
                entry->second = {high_byte(color.red), high_byte(color.green), high_byte(color.blue)};
            }
            shot.pixels.push_back(entry->second);
        }
    }
    XDestroyImage(image);
    return shot;
}

// Any window of a client identifies it; the counts cover everything the client holds on the
// server, by type name.
std::map<std::string, int> x_server::resources_of_client(x_window window) {
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    if (!XQueryExtension(display_, XRES_NAME, &opcode, &first_event, &first_error))
        throw std::runtime_error("the server has no resource extension");
    Display* dpy = display_; // as Xlib's request macros want it
    // No other Xlib call may use the connection between here and the unlock, or requests and
    // replies would get out of step.
    LockDisplay(dpy);
    xXResQueryClientResourcesReq* request = nullptr;
    GetReq(XResQueryClientResources, request);
    // Extensions get their opcode when the server starts, so it is filled in from the query above;
    // the next line selects the request within the extension.
    request->reqType = static_cast<CARD8>(opcode);
    request->XResReqType = X_XResQueryClientResources;
    request->xid = static_cast<CARD32>(window);
    xXResQueryClientResourcesReply reply{};
    std::vector<xXResType> kinds;
    // The xFalse keeps the data that follows the reply, which must then be read in full to leave
    // the connection ready for the next reply.
    if (_XReply(dpy, reinterpret_cast<xReply*>(&reply), 0, xFalse)) {
        kinds.resize(reply.num_types);
        _XRead(dpy, reinterpret_cast<char*>(kinds.data()),
               static_cast<long>(kinds.size() * sizeof(xXResType)));
    }
    UnlockDisplay(dpy);
    SyncHandle();

    std::map<std::string, int> counts;
    for (const xXResType& kind : kinds) {
        // This makes a request of its own, so it has to come after the unlock. The name belongs to
        // Xlib's allocator and is freed below.
        char* name = XGetAtomName(display_, kind.resource_type);
        counts[name ? name : "?"] = static_cast<int>(kind.count);
        XFree(name);
    }
    return counts;
}

} // namespace varquin
