// The canvas on the screen: a copy of the explorer's picture, with the zoom box drawn over it.
#pragma once

#include "display/color_backend.h"
#include "display/key_events.h"
#include "explorer/explorer.h"
#include "toolkit/application.h"

#include <chrono>
#include <optional>

namespace varquin {

class canvas_view {
public:
    canvas_view(application& app, explorer& state);
    canvas_view(const canvas_view&) = delete;
    canvas_view& operator=(const canvas_view&) = delete;

    Widget widget() const { return widget_; }

    // Once the window exists: gets the colours and tells the explorer. Until then the canvas stays black.
    void start(bool private_colormap);

    // Draws whatever has changed in the picture and the zoom box. This happens by itself when the program is
    // idle.
    void refresh();

    // While events are waiting the repaint is put off, so that a dragged scale does not fall behind.
    void store_palette();

    // For other windows that show colours of the palette: an index's pixel, and the colormap it is meant for.
    Pixel pixel_of_index(int index) const { return colors_->pixel_of_index.at(index); }
    void lend_colormap(Widget shell) const;

    // Marks a place of the canvas with a small circle, or none.
    void show_circle(std::optional<point> center);

    // During a long job: lets the picture grow on the screen, and looks for a key. It does next to nothing
    // between the ticks of its clock.
    keysym poll();

    // While it is busy the pointer is a watch, clicks on the canvas are dropped, and a new size has to wait.
    void set_busy(bool busy);

    // For the keys that reach the canvas while the program is idle.
    void on_key(std::function<void(const key_event&)> handler);

private:
    struct drawn_box {
        box_outline outline;
        Pixel pixel;

        bool operator==(const drawn_box&) const = default;
    };

    static void rubber_band(Widget widget, XEvent* event, String* params, Cardinal* count);

    void follow_window_size();
    void repaint(const rectangle& area);
    void put_pixels(const rectangle& area);
    Pixel inverting_pixel(int index) const;
    void prepare_inversion(Pixel pixel, int line_style, const std::optional<rectangle>& clip);
    void mark_circle(point center, const rectangle& clip);
    void invert_box(const drawn_box& box, const std::optional<rectangle>& clip = {});

    application& app_;
    explorer& state_;
    Widget widget_;
    std::unique_ptr<color_backend> colors_;
    GC canvas_gc_ = nullptr;
    GC zoom_gc_ = nullptr;
    std::optional<drawn_box> drawn_box_;
    std::optional<point> circle_;
    std::chrono::steady_clock::time_point next_poll_;
    int busy_ = 0;
};

} // namespace varquin
