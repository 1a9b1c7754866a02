/*
 * Shows a credits window with a scrolling list and a window with the licence notice, from the menu
 * or shortly after start-up. The credits list moves by a timer that restarts itself after every
 * step, so closing that window has to go through its cancel(), which ends the chain. Start-up and
 * menu ask for the same kept dialogs, which lets the start-up code first show the two windows and
 * then place them side by side.
 */
#include "dialogs/help/credits_dialogs.h"

#include "toolkit/dialog.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace varquin {
namespace {

using namespace std::chrono_literals;

constexpr const char* engine_authors[] = {
    "The Varquin developers: the calculation engine and the fractal types"};
constexpr const char* program_authors[] = {"The Varquin developers"};
constexpr const char* libraries[] = {"The X Window System, the X Toolkit and Motif: the windows",
                                     "The {fmt} and Highway libraries: text and vector arithmetic"};

// The scrolling takes its length from this array, so lines can be added or removed freely while at
// least shown_lines remain. With fewer, the wrap-around would show a line twice at the same time.
constexpr std::string_view mathematics[] = {
    "Complex dynamics: the sets of z^2 + c and their many relatives",
    "Critical orbits: the one point that decides a whole picture",
    "Root finding: the basins of the tangent method",
    "Transcendental maps: sines and exponentials, iterated",
    "Statistical physics: the magnet types, from renormalisation",
    "Potential theory: smooth heights around a set",
    "Distance estimation: filaments thinner than a pixel",
    "Inverse iteration: a set found by running its map backwards",
    "Quaternions and hypercomplex numbers: sets in four dimensions",
    "Population models: period doubling and the road to chaos",
    "Stability exponents: how fast neighbouring orbits part",
    "Convection in fluids: the butterfly attractor",
    "Celestial mechanics: invariant tori and how they break up",
    "Symmetric chaos: attractors with the symmetry of a rosette",
    "Riddled basins: attractors whose domains are mixed like froth",
    "Contraction mappings: iterated function systems",
    "Formal grammars: plants and curves grown by rewriting",
    "Cellular automata: large patterns from local rules",
    "Random walks: aggregation limited by diffusion",
    "Midpoint displacement: clouds and mountains",
    "Circle inversion: the plane turned inside out",
    "Projective geometry: perspective and stereo pairs",
    "Numerical analysis: fixed-point arithmetic and cycle detection",
    "Information theory: the compression of saved images",
};

// A raw string keeps its line breaks, including the one right after the opening parenthesis, so
// the notice begins with an empty line. Changes to the layout here show up in the window.
constexpr const char* licence_notice = R"(
varquin version 1.4 - a freeware fractal generation program.

Copyright (C) The Varquin developers

This program is free software; you can redistribute it and/or modify
it under the terms of the GNU General Public License as published by
the Free Software Foundation; either version 2 of the License, or
(at your option) any later version.

This program is distributed in the hope that it will be useful,
but WITHOUT ANY WARRANTY; without even the implied warranty of
MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
GNU General Public License for more details.

Some source code of this program is covered by additional copyrights.
The copyright notices in the source files give more information.

You should have received a copy of the GNU General Public License along
with this program; if not, write to the Free Software Foundation, Inc.
)";

field credit_frame(const std::string& name, const char* title, const std::vector<field>& lines) {
    return framed(name + "_frame", name + "_label", title, rows(name + "_form", lines));
}

std::vector<field> credit_lines(std::string_view name, std::span<const char* const> lines) {
    std::vector<field> labels;
    // The name is made before push_back adds the label, so the numbers start at 0: the two library
    // lines become library_label_0 and library_label_1.
    for (const char* line : lines)
        labels.push_back(label(fmt::format("{}_label_{}", name, labels.size()), line,
                               {{XmNalignment, XmALIGNMENT_BEGINNING}}));
    return labels;
}

class authors_dialog : public dialog {
public:
    explicit authors_dialog(application& owner) : dialog(owner, {"Brimwold", "authors_dialog", "Brimwold"}) {
        // The button calls cancel() and not close(), because the scrolling has to be stopped as
        // well.
        build(
            rows(
                "authors_rows",
                {credit_frame("primary", "Quilvern Primary Authors",
                              credit_lines("primaries", engine_authors)),
                 credit_frame("program", "Varquin Primary Authors", credit_lines("program", program_authors)),
                 credit_frame("library", "Varquin Contributing Authors", credit_lines("library", libraries)),
                 credit_frame("contrib", "Quilvern Contributing Authors", scrolling_lines())}),
            {{"authors_dialog_done_btn", "Dismiss authors window", [this] { cancel(); }}});
    }

    // A request while the window is already open changes nothing, so a second chain of scroll
    // steps is not begun. After a dismissal the list goes on from the line where it stopped, since
    // first_shown_ is not set back.
    void open() {
        if (is_open())
            return;
        show();
        scroll_later();
    }

    using dialog::shell;

private:
    static constexpr std::size_t shown_lines = 10;

    std::vector<field> scrolling_lines() {
        std::vector<field> labels;
        for (std::size_t i = 0; i < shown_lines; ++i) {
            // The label gets a function, not a text, so that one change of first_shown_ followed
            // by fields.update() moves the whole list. The remainder wraps past the end: with 24
            // lines and first_shown_ at 15, the row with i = 9 shows index 0.
            const auto line = [this, i] {
                return std::string(mathematics[(first_shown_ + i) % std::size(mathematics)]);
            };
            // Without XmNrecomputeSize set to False, a label would change its size with every new
            // text and the window's layout would shift at each step.
            labels.push_back(label(fmt::format("contrib_label_{}", i), line,
                                   {{XmNalignment, XmALIGNMENT_BEGINNING}, {XmNrecomputeSize, False}}));
        }
        return labels;
    }

    // Once the first line has come round at the bottom, the list starts over from its second.
    void scroll_later() {
        scroll_timer_.start(1s, [this] {
            // With 24 lines and 10 shown, 14 still passes the test (14 + 10 = 24) and becomes 15,
            // which shows indices 15 to 23 and then 0. At 15 the sum is 25, so the next start is
            // 1.
            first_shown_ = first_shown_ + shown_lines > std::size(mathematics) ? 1 : first_shown_ + 1;
            fields.update();
            // One start covers one step, so the callback has to ask for the next one itself.
            scroll_later();
        });
    }

    // Stops the timer before closing. Otherwise the steps would go on behind a closed window, and
    // the next open() would start a second chain beside them.
    void cancel() override {
        scroll_timer_.stop();
        close();
    }

    std::size_t first_shown_ = 0;
    timer scroll_timer_{app.context()};
};

class disclaimer_dialog : public dialog {
public:
    explicit disclaimer_dialog(application& owner)
        : dialog(owner, {"disclaimer_dialog_shell", "disclaimer_dialog", "Disclaimer"}) {
        build(framed("disclaimer_frame", "", "",
                     label("copyright_label", licence_notice, {{XmNmarginWidth, 12}, {XmNmarginTop, 12}})),
              {{"disclaimer_dialog_done_btn", "Acknowledged", [this] { close(); }}});
    }

    // Steps to the right of another window, or else to its left. Where the screen has room on neither side,
    // the other window moves too, so that the two stand side by side as far to the right as they can.
    void move_beside(Widget other) {
        constexpr int gap = 24;       // for the window manager's frames
        constexpr int edge = gap / 2; // for one frame at the edge of the screen
        // Sizes and positions are read from the widgets themselves, so both windows should have
        // been shown before this is called.
        const int width = get_value<Dimension>(shell(), XmNwidth);
        const int other_x = get_value<Position>(other, XmNx);
        const int other_width = get_value<Dimension>(other, XmNwidth);
        const int screen_width = WidthOfScreen(XtScreen(other));
        // The right side is tried first. With the other window at 100 and 600 wide, this one 500
        // wide and a screen of 1920, x is 100 + 600 + 24 = 724, and 724 + 500 + 12 = 1236 fits.
        for (const int x : {other_x + other_width + gap, other_x - gap - width}) {
            if (x >= edge && x + width + edge <= screen_width)
                return set_values(shell(), {{XmNx, x}});
        }
        // On a screen of 1280, with widths of 600 and 500, left is 1280 - 12 - 1124 = 144 and this
        // window goes to 768, ending 12 pixels before the edge. If the pair is wider than the
        // screen, std::max holds the left window at 12 and the right one runs over the edge.
        const int left = std::max(screen_width - edge - (other_width + gap + width), edge);
        set_values(other, {{XmNx, left}});
        set_values(shell(), {{XmNx, left + other_width + gap}});
    }
};

// Kept objects are asked for by type, so a type of its own sets this timer apart from other
// timers.
struct start_up_timer : timer {
    using timer::timer;
};

} // namespace

void show_authors_dialog(workspace& work) {
    work.app.kept<authors_dialog>(work.app).open();
}

void show_disclaimer_dialog(workspace& work) {
    work.app.kept<disclaimer_dialog>(work.app).show();
}

void schedule_start_up_dialogs(workspace& work) {
    // The settings are read when the timer fires, not when it is started. The callback holds work
    // by reference, so the workspace must still exist by then.
    work.app.kept<start_up_timer>(work.app.context()).start(250ms, [&work] {
        const program_settings& program = work.state.settings.program;
        application& app = work.app;
        if (program.creditscreen)
            show_authors_dialog(work);
        if (program.disclaimer)
            show_disclaimer_dialog(work);
        // Placing comes last, after both windows have been shown, and is needed only when both of
        // them are.
        if (program.creditscreen && program.disclaimer)
            app.kept<disclaimer_dialog>(app).move_beside(app.kept<authors_dialog>(app).shell());
    });
}

} // namespace varquin
