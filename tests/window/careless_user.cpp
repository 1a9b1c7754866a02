// A careless user: seeded random keys, typing, clicks, drags, menu choices, window resizes and window-manager
// closes, sent to the real program through the server while colour cycling runs. When the program ends as it
// should (Quit, closing the main window, a window size that cannot be reached) it is started again. Any other
// end, anything on standard error, or a program that stops answering is a fault, reported with the seed, the
// run and the last events, so that the run can be replayed.
//
//     careless_user [seed=N] [count=N] [depth=24|8] [display=N] [run=N]

#include "base/text.h"
#include "window/running_program.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <random>
#include <set>
#include <thread>
#include <utility>

// For the mask that tells which client a window belongs to; its macros follow the standard headers.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace varquin {
namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

// The count is the total over all runs, not for one run. A reported run can be started directly
// through first_run, since each run seeds the generator afresh.
struct driver_options {
    std::uint64_t seed = 1;
    int count = 1000;
    int depth = 24;
    std::optional<int> display;
    int first_run = 0;
};

// Each argument is split at its first '='. A word without one becomes the key as a whole and
// leaves number empty, which ends in the usage message. An unknown key is reported only when its
// value is a number. A repeated key overwrites the earlier value, so "seed=1 seed=2" runs with 2.
driver_options parse_options(int argc, char** argv) {
    driver_options options;
    for (const std::string_view word : std::span(argv + 1, argv + argc)) {
        const std::size_t equals = word.find('=');
        const std::string_view key = word.substr(0, equals);
        const std::optional<int> number =
            equals == std::string_view::npos ? std::nullopt : parse_int(word.substr(equals + 1));
        if (!number)
            throw std::runtime_error(
                "usage: careless_user [seed=N] [count=N] [depth=24|8] [display=N] [run=N]");
        if (key == "seed")
            options.seed = static_cast<std::uint64_t>(*number);
        else if (key == "count")
            options.count = static_cast<int>(*number);
        else if (key == "depth")
            options.depth = static_cast<int>(*number);
        else if (key == "display")
            options.display = static_cast<int>(*number);
        else if (key == "run")
            options.first_run = static_cast<int>(*number);
        else
            throw std::runtime_error("unknown option " + std::string(key));
    }
    return options;
}

// A window of the program that is on the screen: a shell that the window manager frames, or a menu.
struct shown_window {
    // The high bits of an id name the client that made the window, which is how the program's
    // windows are told from the window manager's.
    Window id = None;
    // In root coordinates and without the frame, so a point picked from it can be given straight
    // to the pointer.
    rectangle place;
    std::string title;
    // False for a direct child of the root. Such a window is left out by dialogs and named by its
    // id in the log.
    bool framed = false;
};

// The driver's own view of the display. It is not stopped by another client's grab of the server.
class screen_view {
public:
    explicit screen_view(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
        if (!display_)
            throw std::runtime_error("cannot open " + name);
        // Windows can vanish between being listed and being asked about. Xlib's default handler
        // would end the driver on the resulting error; with this one the request just fails and
        // collect skips the window. The handler serves the whole process, not one connection.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XTestGrabControl(display_, True);
    }
    ~screen_view() { XCloseDisplay(display_); }
    // The view owns its connection, and a copy would close it a second time.
    screen_view(const screen_view&) = delete;
    screen_view& operator=(const screen_view&) = delete;

    // The windows of the client that owns `main_shell`, the topmost last.
    std::vector<shown_window> windows_of(Window main_shell) {
        std::vector<shown_window> found;
        // Clearing the low bits of an id leaves the part that stands for its client. With a mask
        // of 0x1fffff, the ids 0x2a00007 and 0x2a00031 both give 0x2a00000 and so belong together.
        // The mask is that of the driver's own connection, applied here to the program's ids.
        collect(DefaultRootWindow(display_), main_shell & ~display_->resource_mask, false, found);
        return found;
    }

    // Whether a click there reaches the window itself, and not the window manager's frame of another.
    bool reaches(point at, Window window) {
        Window inside = DefaultRootWindow(display_);
        for (Window below = inside; below != None; inside = below) {
            int x = 0;
            int y = 0;
            if (!XTranslateCoordinates(display_, DefaultRootWindow(display_), inside, at.x, at.y, &x, &y,
                                       &below))
                return false;
        }
        return (inside & ~display_->resource_mask) == (window & ~display_->resource_mask);
    }

    // Whether another client holds the keyboard or the pointer.
    std::string grabs() {
        const Window root = DefaultRootWindow(display_);
        const auto named = [](int status) {
            // In the order of Xlib's grab results, from GrabSuccess, 0, to GrabFrozen, 4.
            constexpr const char* names[] = {"free", "grabbed by another client", "at an invalid time",
                                             "not viewable", "frozen"};
            return status >= 0 && status < 5 ? names[status] : "?";
        };
        // Xlib has no call that asks who holds a grab, so both are tried, and success reads as
        // free. They are released at once, and XSync waits until the server has dealt with that,
        // so that the question itself leaves no grab behind.
        const int keyboard = XGrabKeyboard(display_, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        const int pointer =
            XGrabPointer(display_, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        XUngrabKeyboard(display_, CurrentTime);
        XUngrabPointer(display_, CurrentTime);
        XSync(display_, False);
        return fmt::format("keyboard {}, pointer {}", named(keyboard), named(pointer));
    }

private:
    // Goes down through windows of other clients, such as frames, and stops at the first window of
    // the client on each branch. A shell is thus found inside its frame with framed true, a menu
    // directly under the root with framed false, and the widgets inside them are not listed.
    // XQueryTree gives siblings from the bottom up, which yields the order that windows_of
    // promises.
    void collect(Window parent, XID client, bool framed, std::vector<shown_window>& found) {
        Window root = None;
        Window up = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, parent, &root, &up, &children, &count))
            return;
        // Copied so that Xlib's list can be freed before the recursion.
        const std::vector<Window> below(children, children + count);
        XFree(children);
        for (const Window child : below) {
            XWindowAttributes attributes{};
            // A window is viewable only when its ancestors are mapped too, so a shell in an
            // unmapped frame is left out. look_at_screen relies on this to notice an iconified
            // main window.
            if (!XGetWindowAttributes(display_, child, &attributes) || attributes.map_state != IsViewable)
                continue;
            if ((child & ~display_->resource_mask) != client) {
                collect(child, client, true, found);
                continue;
            }
            shown_window window{child, {0, 0, attributes.width, attributes.height}, {}, framed};
            Window ignored = None;
            // The position in the attributes is relative to the parent, which for a framed shell
            // is the frame, so the top left corner is translated to the root instead.
            XTranslateCoordinates(display_, child, root, 0, 0, &window.place.x, &window.place.y, &ignored);
            if (char* name = nullptr; XFetchName(display_, child, &name) && name) {
                window.title = name;
                XFree(name);
            }
            found.push_back(window);
        }
    }

    Display* display_;
};

// What the program itself says when it ends by design.
constexpr std::string_view quit_question = "Really quit varquin?";
// Compared as the beginning of the notice, so whatever text follows does not matter.
constexpr std::string_view resize_limit_notice = "I've tried 10 times";

// Chords for the main window. Each entry has the same chance in pick, so one that is written
// twice, such as d or c, comes up twice as often.
const std::vector<std::string> canvas_keys = {
    "d", "d", "c", "c", "C", "plus", "minus", "Right", "Left", "Up", "Down", "Return", "KP_Enter", "KP_Add",
    "space", "j", "o", "exclam", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "Shift+F3", "Control+F5",
    "Alt+F2", "Shift+Control+F6", "Shift+Alt+F1", "x", "y", "v", "i", "t", "z", "r", "s", "b", "Shift+2", "3",
    "Shift+r", "Tab", "Shift+z", "a", "e", "m", "l", "w", "Escape", "q", "k", "u", "BackSpace",
    // The window manager's keys for lowering, iconifying and the next window; its key for closing a window is
    // one of the ways of closing the main window. Its menus and its moving and
    // resizing of windows are left out: they freeze the pointer until a button or key ends them, and while a
    // device is frozen the server holds back fake input, so the driver could not end them.
    "Alt+F3", "Alt+F9", "Alt+Tab"};

// Sent to a dialog in bursts, whatever field has the focus there. Tab and Return stand twice and
// so come up twice as often.
const std::vector<std::string> typing_keys = {
    "0",       "1",      "2",       "5",         "9",         "period",        "minus",     "plus",
    "e",       "a",      "z",       "slash",     "space",     "Tab",           "Tab",       "Shift+Tab",
    "Return",  "Return", "Escape",  "BackSpace", "Delete",    "Left",          "Right",     "Up",
    "Down",    "Home",   "End",     "Page_Up",   "Page_Down", "Control+slash", "Control+a", "Control+v",
    "osfHelp", "F1",     "KP_Enter"};

// Targets for choose, which asks the program for the menus on the way to each. An entry that is
// greyed out or does not appear is no fault.
const std::vector<std::string> menu_entries = {"load_saved_par_btn",
                                               "save_par_btn",
                                               "load_image_btn",
                                               "save_image_btn",
                                               "quit_btn",
                                               "option_menu_btn_0",
                                               "option_menu_btn_1",
                                               "option_menu_btn_2",
                                               "option_menu_btn_3",
                                               "fractal_types_menu_btn1",
                                               "fractal_types_menu_btn2",
                                               "fractal_types_submenu_btn1",
                                               "fractal_types_submenu_btn2",
                                               "draw_fractal_menu_btn1",
                                               "three_d_transform_btn",
                                               "refresh_rate_menu_btn",
                                               "draw_fractal_submenu_btn1",
                                               "draw_fractal_submenu_btn2",
                                               "zoom_aspect_btn",
                                               "zoom_pan_btn",
                                               "zoom_in_btn",
                                               "zoom_out_btn",
                                               "zoom_cancel_btn",
                                               "zoom_color_btn",
                                               "coloredit_edit_btn",
                                               "coloredit_save_btn",
                                               "coloredit_load_btn",
                                               "coloredit_rand_btn",
                                               "reset_menu_btn_0",
                                               "reset_menu_btn_1",
                                               "reset_menu_btn_2",
                                               "reset_menu_btn_3",
                                               "reset_menu_btn_4",
                                               "misc_menu_btn_0",
                                               "misc_menu_btn_1",
                                               "misc_menu_btn_2",
                                               "flip_btn_0",
                                               "flip_btn_1",
                                               "flip_btn_2",
                                               "prev_img_submenu_btn_0",
                                               "prev_img_submenu_btn_10",
                                               "help_about_btn",
                                               "helps_authors_btn",
                                               "helps_index_btn",
                                               "helps_chaos_btn",
                                               "helps_gnu_btn",
                                               "helps_version_btn"};

// Stacks of the program and of the window manager, for a fault that is a stall.
std::string stacks_of(const std::vector<std::pair<std::string, pid_t>>& processes) {
    std::string stacks;
    for (const auto& [who, pid] : processes) {
        if (pid <= 0)
            continue;
        stacks += "--- " + who + " (" + std::to_string(pid) + ")\n";
        // gdb attaches to the running process, prints the stack of each thread and lets go of it
        // at the end of the batch.
        const std::string command =
            "gdb -p " + std::to_string(pid) + " -batch -ex 'thread apply all bt' 2>&1";
        if (std::FILE* output = popen(command.c_str(), "r")) {
            char line[1024];
            while (std::fgets(line, sizeof line, output)) {
                // Stack frames start with #, so gdb's other messages are dropped, thread headings
                // included. A frame longer than the buffer arrives in pieces, of which normally
                // just the first is kept.
                if (std::string_view(line).starts_with("#"))
                    stacks += line;
            }
            pclose(output);
        }
    }
    return stacks;
}

// Starts the program again and again until enough events have been sent. Each step looks at the
// screen, acts once on what it saw, then checks that the program still answers. What
// look_at_screen and the closing actions have remembered lets ended decide whether an exit was by
// design.
class careless_user {
public:
    explicit careless_user(driver_options options) : options_(options) {}

    // The number of faults found.
    int run() {
        start_watchdog();
        // The events are counted over all runs, so the limit may cut the last run short.
        for (int run = options_.first_run; events_ < options_.count; ++run)
            run_program(run);
        // The watchdog looks at this flag about once a second, so the join can take that long.
        // Without the join, destroying the running thread would end the process.
        stop_ = true;
        watchdog_.join();
        std::printf(
            "%d events, %d runs, %d ended by design (%d quit, %d closed, %d resize limit), %d faults\n",
            events_, runs_, quits_ + closes_ + resize_limits_, quits_, closes_, resize_limits_, faults_);
        std::string seen;
        for (const std::string& title : titles_seen_)
            seen += " '" + title + "'";
        std::printf("at most %d dialogs at once; windows seen:%s\n", most_dialogs_, seen.c_str());
        return faults_;
    }

private:
    void run_program(int run) {
        ++runs_;
        // Seeding from both numbers makes a run independent of how much the earlier ones drew:
        // seed 1, run 7 gives 1000010 whether or not runs 0 to 6 took place. The factor keeps
        // neighbouring seeds from sharing streams while run numbers stay below 1000003.
        rng_.seed(options_.seed * 1'000'003 + static_cast<std::uint64_t>(run));
        recent_.clear();
        run_ = run;
        const bool greetings = std::uniform_int_distribution(0, 1)(rng_) == 1;
        program_.emplace(greetings ? "creditscreen=yes disclaimer=yes" : "",
                         display_options{options_.depth, true, options_.display});
        view_.emplace(program_->server().name());
        // This id also supplies the client bits by which windows_of finds the program's other
        // windows.
        main_shell_ = program_->facts("canvas").shell;
        question_.clear();
        fatal_notice_.clear();
        closing_main_ = false;
        log("start, greetings " + std::string(greetings ? "on" : "off"));

        // Colour cycling needs a picture.
        program_->server().focus(main_shell_);
        program_->server().key("d");
        // A picture that is not finished after two minutes is broken off with Escape and not
        // reported.
        if (!program_->settles_within(120s))
            interrupt();
        program_->server().key("c");
        log("key main d, c");

        while (events_ < options_.count) {
            // Renewed once for each step. The waits in check can add up to 10 + 6 * 15 = 100
            // seconds, so the watchdog's 300 leave room for a slow step.
            heartbeat_ = clock_type::now();
            if (!step())
                break;
        }
        // The view is connected to the server that program_ hands out, so it is closed first. Xlib
        // ends the process when it finds a connection broken.
        view_.reset();
        program_->take_errors();
        program_.reset();
    }

    // False once the program has ended.
    bool step() {
        try {
            look_at_screen();
            act();
            // Counted before the check, so the event that ends the program is part of the total.
            ++events_;
            return check();
        } catch (const std::exception& error) {
            // An exception ends only this run; the loop in run then starts the next one.
            fault(std::string("the driver failed: ") + error.what());
            return false;
        }
    }

    // Remembers the texts of the boxes that can end the program. An iconified main window is opened again, as
    // a user would.
    void look_at_screen() {
        windows_ = view_->windows_of(main_shell_);
        for (const shown_window& window : windows_)
            titles_seen_.insert(window.framed ? window.title : "(menu)");
        most_dialogs_ = std::max(most_dialogs_, static_cast<int>(dialogs().size()));
        // Only viewable windows are listed, so a missing main shell is taken for an iconified one.
        // The list is read again afterwards because act picks its targets from it.
        if (std::ranges::find(windows_, main_shell_, &shown_window::id) == windows_.end()) {
            log("open the main window again");
            program_->server().set_mapped(main_shell_, true);
            program_->settles_within(5s);
            windows_ = view_->windows_of(main_shell_);
        }
        const auto has = [&](std::string_view title) {
            return std::ranges::any_of(windows_,
                                       [&](const shown_window& window) { return window.title == title; });
        };
        // Read before the next event, which may answer the question and end the program, after
        // which the text can no longer be asked for. It is emptied once the box is gone, so that
        // an old question does not explain a later exit.
        question_ = has("Confirm") ? program_->facts("modal_dialog").text : "";
        // Unlike the question, this text is kept until the next run starts, even after its box has
        // gone.
        if (has("Bummer"))
            fatal_notice_ = program_->facts("fatal_dialog").text;
    }

    void act() {
        // The weights add up to 100 and so read as percentages: 26 for canvas keys, 14 for typing,
        // 28 for clicks, down to 7.7 for closing a dialog. The main window is closed about 3 times
        // in 1000 events, which lets runs grow long.
        std::discrete_distribution<int> kinds({26, 14, 28, 10, 10, 4, 7.7, 0.3});
        switch (kinds(rng_)) {
        case 0: return key_on(main_window(), pick(canvas_keys));
        case 1: return type_in_dialog();
        case 2: return click();
        case 3: return drag();
        case 4: return choose(pick(menu_entries));
        case 5: return resize();
        case 6: return close_dialog();
        default:
            return std::uniform_int_distribution(0, 1)(rng_) == 0 ? close_main_window()
                                                                  : key_on(main_window(), "Alt+F4");
        }
    }

    shown_window main_window() const {
        const auto main = std::ranges::find(windows_, main_shell_, &shown_window::id);
        // When the main window is missing from the list its id is still right, and that is all
        // key_on and resize need. The place is then empty.
        return main != windows_.end() ? *main : shown_window{main_shell_, {}, "main", true};
    }

    std::vector<shown_window> dialogs() const {
        std::vector<shown_window> found;
        // Menus have no frame and are left out, so typing and closing aim at dialogs alone.
        std::ranges::copy_if(windows_, std::back_inserter(found), [&](const shown_window& window) {
            return window.framed && window.id != main_shell_;
        });
        return found;
    }

    void key_on(const shown_window& window, const std::string& chord) {
        // Logged before it is sent, so that a failure during the call still shows the event.
        log("key " + describe(window) + " " + chord);
        // The window manager's key for closing a window.
        closing_main_ |= window.id == main_shell_ && chord == "Alt+F4";
        program_->server().focus(window.id);
        program_->server().key(chord);
    }

    void type_in_dialog() {
        const std::vector<shown_window> open = dialogs();
        if (open.empty())
            return key_on(main_window(), pick(canvas_keys));
        const shown_window window = pick(open);
        program_->server().focus(window.id);
        std::string typed;
        // The whole burst of one to six keys is a single event, and the screen is not looked at in
        // between. An early Return or Escape may close the dialog, and the later keys then go
        // wherever the focus has moved.
        for (int keys = std::uniform_int_distribution(1, 6)(rng_); keys > 0; --keys) {
            const std::string& chord = pick(typing_keys);
            program_->server().key(chord);
            typed += ' ' + chord;
        }
        log("type " + describe(window) + typed);
    }

    // Both ends are included: a place 100 wide at x 20 gives 20 to 119. For an empty place max
    // keeps the range from becoming 0 to -1, which the distribution does not allow, and the corner
    // is returned. The braces make sure that x is drawn before y.
    point somewhere_in(const rectangle& place) {
        return {place.x + std::uniform_int_distribution(0, std::max(place.width - 1, 0))(rng_),
                place.y + std::uniform_int_distribution(0, std::max(place.height - 1, 0))(rng_)};
    }

    // A point of the window that is not covered by the window manager's frame of another window.
    std::optional<point> open_point_of(const shown_window& window) {
        // After eight failed tries the caller does nothing, but the step still counts as an event.
        for (int tries = 0; tries < 8; ++tries) {
            if (const point at = somewhere_in(window.place); view_->reaches(at, window.id))
                return at;
        }
        log("no open point in " + describe(window));
        return std::nullopt;
    }

    int some_button() {
        // Button 0 has no weight, so the index drawn is directly a button number from 1 to 3, and
        // it is 1 in 75 of 100 cases.
        std::discrete_distribution<int> buttons({0, 75, 10, 15});
        return buttons(rng_);
    }

    // A window on the screen, and a point in it where a click reaches our program.
    std::optional<std::pair<shown_window, point>> some_open_point() {
        // An empty list must not reach pick.
        if (windows_.empty())
            return std::nullopt;
        const shown_window window = pick(windows_);
        const std::optional<point> open = open_point_of(window);
        if (!open)
            return std::nullopt;
        return std::pair{window, *open};
    }

    void click() {
        const auto chosen = some_open_point();
        if (!chosen)
            return;
        const auto& [window, at] = *chosen;
        const int button = some_button();
        log(fmt::format("click {} at {},{} button {}", describe(window), at.x, at.y, button));
        program_->server().move_pointer(at);
        program_->server().set_button(button, true);
        program_->server().set_button(button, false);
    }

    void drag() {
        const auto chosen = some_open_point();
        if (!chosen)
            return;
        const auto& [window, from] = *chosen;
        // The end can be any point of the window's area; only the start is tested by
        // open_point_of.
        const point to = somewhere_in(window.place);
        // One drag in five draws its button from some_button, which gives 1 in three cases of
        // four. Button 1 thus has 80 + 15 = 95 of 100 drags.
        const int button = std::uniform_int_distribution(0, 4)(rng_) == 0 ? some_button() : 1;
        log(fmt::format("drag {} from {},{} to {},{} button {}", describe(window), from.x, from.y, to.x, to.y,
                        button));
        program_->server().move_pointer(from);
        program_->server().set_button(button, true);
        // Multiplying before dividing keeps the integer steps even and makes the last one land
        // exactly on the end. From x 10 to 31 in 3 steps the pointer goes to 17, 24 and 31; step /
        // steps taken first would be 0 until the last.
        for (int step = 1, steps = std::uniform_int_distribution(1, 6)(rng_); step <= steps; ++step)
            program_->server().move_pointer(
                {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        program_->server().set_button(button, false);
    }

    // Opens the menus on the way to the entry and clicks it, as far as they open.
    void choose(const std::string& entry) {
        log("menu " + entry);
        // Going up from the entry and putting each cascade at the front leaves the path in the
        // order of clicking, the outermost button first. It is complete when a widget names no
        // cascade.
        std::vector<std::string> path{entry};
        while (true) {
            const std::string cascade = program_->facts(path.front()).cascade;
            if (cascade.empty())
                break;
            path.insert(path.begin(), cascade);
        }
        for (const std::string& name : path) {
            // A menu needs a moment to open after the click on its button, so each name on the
            // path gets two seconds of its own.
            const auto deadline = clock_type::now() + 2s;
            widget_facts facts = program_->facts(name);
            while (!facts.shown && clock_type::now() < deadline) {
                std::this_thread::sleep_for(10ms);
                facts = program_->facts(name);
            }
            // The way is given up here, and the Escapes are for the menus opened so far, which
            // would otherwise be in the way of the next event.
            if (!facts.shown || !facts.sensitive) {
                log("  " + name + (facts.shown ? " is greyed out" : " did not appear"));
                program_->server().key("Escape");
                program_->server().key("Escape");
                return;
            }
            program_->server().move_pointer(
                {facts.place.x + facts.place.width / 2, facts.place.y + facts.place.height / 2});
            program_->server().set_button(1, true);
            program_->server().set_button(1, false);
            program_->settles_within(5s);
        }
    }

    void resize() {
        // With dialogs open, three resizes in four still go to the main window. With none, main is
        // true and pick is not given an empty list.
        const bool main = dialogs().empty() || std::uniform_int_distribution(0, 3)(rng_) > 0;
        // The conditional makes a copy, so window outlives the temporary list that pick refers
        // into.
        const shown_window window = main ? main_window() : pick(dialogs());
        const extent size{std::uniform_int_distribution(40, 1400)(rng_),
                          std::uniform_int_distribution(40, 1100)(rng_)};
        log(fmt::format("resize {} to {}x{}", describe(window), size.width, size.height));
        program_->server().resize(window.id, size);
    }

    void close_dialog() {
        const std::vector<shown_window> open = dialogs();
        if (open.empty())
            return key_on(main_window(), pick(canvas_keys));
        const shown_window window = pick(open);
        log("close " + describe(window));
        program_->server().request_close(window.id);
    }

    void close_main_window() {
        log("close main");
        // Stays set for the rest of the run, because the exit may be noticed only some events
        // later.
        closing_main_ = true;
        program_->server().request_close(main_shell_);
    }

    // False once the program has ended, by design or not.
    bool check() {
        // Waiting comes first, so that errors and an exit caused by the event have time to show.
        bool answers = program_->settles_within(10s);
        // A calculation answers nothing until a key stops it.
        for (int tries = 0; !answers && !program_->exit_status() && tries < 6; ++tries) {
            interrupt();
            answers = program_->settles_within(15s);
        }
        // Looked at before the exit status: output on standard error is a fault even when the
        // program then ended by design.
        if (const std::string errors = program_->take_errors(); !errors.empty()) {
            fault("standard error:\n" + errors);
            return false;
        }
        if (const std::optional<int> status = program_->exit_status()) {
            ended(*status);
            return false;
        }
        // The program is still running here and has stayed silent through six Escapes, so the
        // stacks are taken while it hangs.
        if (!answers) {
            fault("the program stopped answering\n" +
                  stacks_of({{"program", program_->pid()},
                             {"window manager", program_->server().window_manager_pid()}}));
            return false;
        }
        return true;
    }

    void interrupt() {
        log("  busy: key main Escape");
        program_->server().focus(main_shell_);
        program_->server().key("Escape");
    }

    void ended(int status) {
        // Status 0 alone is not enough; the quit question or a close must explain it, and when
        // both do it counts as a quit. The resize limit needs status 1 together with its notice.
        // Status 0 with neither question nor close is therefore a fault.
        if (status == 0 && question_ == quit_question) {
            ++quits_;
        } else if (status == 0 && closing_main_) {
            ++closes_;
        } else if (status == 1 && fatal_notice_.starts_with(resize_limit_notice)) {
            ++resize_limits_;
        } else {
            fault(fmt::format("the program ended with status {}", status));
            return;
        }
        log(fmt::format("ended by design with status {}", status));
        std::printf("run %d ended by design with status %d after %d events in all\n", run_, status, events_);
        std::fflush(stdout);
    }

    void fault(const std::string& what) {
        ++faults_;
        std::string report =
            fmt::format("FAULT in seed={} run={} after {} events, depth {}: {}\nlast events:\n",
                        options_.seed, run_, events_, options_.depth, what);
        for (const std::string& line : recent_)
            report += "  " + line + '\n';
        report += "on the screen:";
        for (const shown_window& window : windows_)
            report += " " + describe(window);
        // There is no view between runs or while a program is being started, and the grabs are
        // then left out.
        if (view_)
            report += "\n" + view_->grabs();
        report += '\n';
        std::fputs(report.c_str(), stdout);
        std::fflush(stdout);
    }

    void log(std::string line) {
        // The number is that of the events already counted, so the first event is #0. Keeping 40
        // lines bounds the report to the way that led to the fault.
        recent_.push_back(fmt::format("#{} {}", events_, std::move(line)));
        if (recent_.size() > 40)
            recent_.pop_front();
    }

    std::string describe(const shown_window& window) const {
        if (window.id == main_shell_)
            return "main";
        return window.framed ? "'" + window.title + "'" : fmt::format("menu {:#x}", window.id);
    }

    // The list must not be empty: size() - 1 would wrap round to the largest number and at would
    // throw. The result refers into the list, so it must not outlive a temporary one.
    template <class Item>
    const Item& pick(const std::vector<Item>& items) {
        return items.at(std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_));
    }

    // The driver itself may be stopped by a grab that it cannot see past; then it says where everyone was.
    void start_watchdog() {
        // Set before the thread starts, so that its first comparison is not made with the clock's
        // epoch.
        heartbeat_ = clock_type::now();
        watchdog_ = std::thread([this] {
            while (!stop_) {
                std::this_thread::sleep_for(1s);
                if (clock_type::now() - heartbeat_.load() < 300s)
                    continue;
                std::string stacks = "the driver has made no progress for 300 s\n";
                if (program_)
                    stacks += stacks_of({{"program", program_->pid()},
                                         {"window manager", program_->server().window_manager_pid()},
                                         {"driver", getpid()}});
                fault(stacks);
                std::fflush(stdout);
                // Ends the process without waiting for the stuck thread or running destructors. It
                // does not flush either, hence the flush before it.
                _exit(3);
            }
        });
    }

    driver_options options_;
    std::mt19937_64 rng_;
    // Declared before view_, so that the view is destroyed first, in the same order as at the end
    // of run_program.
    std::optional<running_program> program_;
    std::optional<screen_view> view_;
    Window main_shell_ = None;
    std::vector<shown_window> windows_;
    std::string question_;
    std::string fatal_notice_;
    // The window manager deals with a close in its own time.
    bool closing_main_ = false;
    std::deque<std::string> recent_;
    int run_ = 0;
    int events_ = 0;
    int runs_ = 0;
    int quits_ = 0;
    int closes_ = 0;
    int resize_limits_ = 0;
    int faults_ = 0;
    std::set<std::string> titles_seen_;
    int most_dialogs_ = 0;
    // Written by the driver's thread and read by the watchdog, hence atomic.
    std::atomic<clock_type::time_point> heartbeat_;
    std::atomic<bool> stop_ = false;
    std::thread watchdog_;
};

} // namespace
} // namespace varquin

// The exit status is 0 without faults, 1 with faults and 2 when an exception such as a wrong
// option arrives here; the watchdog ends the process with 3.
int main(int argc, char** argv) {
    try {
        const varquin::driver_options options = varquin::parse_options(argc, argv);
        std::printf("careless user: seed=%llu count=%d depth=%d\n",
                    static_cast<unsigned long long>(options.seed), options.count, options.depth);
        return varquin::careless_user(options).run() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
