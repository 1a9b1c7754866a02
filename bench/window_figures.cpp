// The real window, on a true-colour display of its own.
#include "explorer/color_tools.h"
#include "explorer/save_image.h"
#include "figures.h"
#include "window/running_program.h"

#include <X11/Xutil.h>
#include <malloc.h>

#include <thread>

namespace varquin {
namespace {

// Shared by `cycling` and `seconds_for_bare_pushes`; both must do the same number for their ratio
// to be that of one tick.
constexpr int ticks = 100;

// A question is meant only to look, but here it is the way to do a job inside the program.
explorer& to_work_on(const explorer& state) {
    return const_cast<explorer&>(state);
}

// From the key press until the program is idle and the server has drawn everything.
double seconds_for_key(running_program& program, const std::string& key) {
    return seconds_of([&] {
        program.server().key(key);
        program.settle();
    });
}

// Each round starts a new program, whose start is not timed. The 10 ms allowance comes off the
// window's time, but not below zero: 150 ms in the window against 130 ms in memory gives 140 /
// 130, about 1.08, and meets the goal.
void add_drawing_figure(const std::string& name, const std::string& options) {
    const auto in_window = [=] {
        running_program program(options);
        program.key("Shift_L"); // takes the focus
        const double seconds = seconds_for_key(program, "d");
        if (program.status() != image_status::complete)
            throw std::runtime_error("no picture in the window from " + options);
        return seconds;
    };
    add_ratio(
        "In the window: " + name, {goal::at_most, 1.1, "x the time in memory, after 10 ms"},
        [=] { return std::max(in_window() - 0.010, 0.0); }, drawing(options));
}

// The worst of presses at different moments of the program's polling clock.
void add_interruption_figure(const std::string& name, const std::string& options) {
    add_figure("A key stops " + name, {goal::at_most, 50, "ms"}, [=](benchmark::State& rounds) {
        double longest = 0;
        // Each round waits 3 ms longer before the key: 100, 103, 106, 109 and 112 ms in the
        // default five rounds.
        for (int delay = 100; rounds.KeepRunning(); delay += 3) {
            running_program program(options);
            program.start_with_key("d");
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            longest = std::max(longest, seconds_for_key(program, "Escape"));
            // A finished picture means that the key had nothing to stop, and its time would say
            // nothing.
            if (program.status() == image_status::complete)
                throw std::runtime_error("nothing to interrupt with " + options);
        }
        return longest * 1000;
    });
}

// Puts the canvas's own pixels back over a connection of its own, as the least that a cycling tick
// could cost. Connecting and fetching the image are not timed.
double seconds_for_bare_pushes(const std::string& display_name, Window canvas) {
    Display* display = XOpenDisplay(display_name.c_str());
    const auto [width, height] = default_canvas_size;
    XImage* image = XGetImage(display, canvas, 0, 0, width, height, AllPlanes, ZPixmap);
    const double seconds = seconds_of([&] {
        for (int tick = 0; tick < ticks; ++tick)
            XPutImage(display, canvas, DefaultGC(display, 0), image, 0, 0, 0, 0, width, height);
        // `XPutImage` only queues requests. Waiting for the server here puts its work on the
        // clock, as `settle` does in `cycling`.
        XSync(display, False);
    });
    XDestroyImage(image);
    XCloseDisplay(display);
    return seconds;
}

// The picture is drawn once, before the rounds. The ticks run inside the program through `ask`,
// and `settle` stays within the timed part.
double cycling(benchmark::State& rounds) {
    running_program program(seahorse);
    program.key("d");
    const auto cycle = [&] {
        program.ask([](const explorer& state) {
            color_tools tools(to_work_on(state));
            for (int tick = 0; tick < ticks; ++tick)
                tools.cycle_tick();
            return true;
        });
        program.settle();
    };
    return ratio_of_best(
        rounds, [&] { return seconds_of(cycle); },
        [&] { return seconds_for_bare_pushes(program.server().name(), program.facts("canvas").window); });
}

// In megabytes. The program is a fork of this process, so the figure errs on the high side.
double peak_memory(benchmark::State& rounds) {
    double peak = 0;
    while (rounds.KeepRunning()) {
        // Returns free heap memory to the system before the fork, so that less of it counts as the
        // program's.
        malloc_trim(0);
        running_program program(seahorse, {.window_manager = false});
        const widget_facts canvas = program.wait_for("canvas");
        // The canvas starts below the menu, so its y is the height to add to the shell for the
        // canvas to get its full 2048 rows.
        const int menu_height = canvas.place.y;
        program.server().resize(canvas.shell, {max_image_size.width, max_image_size.height + menu_height});
        program.key("d");
        // Drawing and saving come before the reading, so the peak covers both. If the canvas has
        // the wrong size or saving fails, the infinite result misses the goal.
        peak = program.ask([](const explorer& state) {
            if (state.canvas.canvas_size() != max_image_size || !save_image(to_work_on(state), "large.gif"))
                return HUGE_VAL;
            const std::string status = text_of("/proc/self/status");
            // `VmHWM` is the peak resident size in kB. `stod` skips the blanks after the name's 6
            // characters and stops at the unit: 51200 kB becomes 50.
            return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
        });
    }
    return peak;
}

} // namespace

// The rows appear in the order of these calls. The interrupted drawing has a huge `maxiter` and no
// periodicity checking so that it is still busy when the key comes.
void add_window_figures() {
    add_drawing_figure("Seahorse", seahorse);
    add_drawing_figure("Seahorse, `passes=1`", seahorse + " passes=1");
    add_drawing_figure("Seahorse, `passes=b`", seahorse + " passes=b");
    add_drawing_figure("the default view, `maxiter=5000`", "maxiter=5000");
    add_drawing_figure("`newton`", "type=newton passes=1 symmetry=none");
    add_drawing_figure("Seahorse as a formula", seahorse_formula + " passes=1");
    add_interruption_figure("the window's drawing, `maxiter=100000000`", "maxiter=100000000 periodicity=no");
    add_figure("A cycling tick at 640 x 480", {goal::at_most, 2, "x a bare XPutImage"}, cycling);
    add_figure("Peak memory, 2048 x 2048 drawn and saved", {goal::at_most, 60, "MB"}, peak_memory, 1);
}

} // namespace varquin
