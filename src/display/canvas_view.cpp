#include "display/canvas_view.h"

#include "explorer/zoom.h"
#include "toolkit/message_boxes.h"

#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <Xm/DrawingA.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace varquin {
namespace {

using namespace std::chrono_literals;

// X is slow per request, so the screen and the keyboard are served on this clock and not per pixel.
constexpr auto poll_interval = 15ms;

// The picture goes to the server in strips of about so many pixels, which stay in the cache.
constexpr int strip_pixels = 60'000;

constexpr int circle_radius = 6;

constexpr const char* canvas_translations = "<Btn1Down>:   rubber_band(dn) ManagerGadgetArm() \n"
                                            "<Btn1Up>:     rubber_band(up) ManagerGadgetActivate() \n"
                                            "<Btn1Motion>: rubber_band(mv) ManagerGadgetButtonMotion()";

unsigned cursor_for(const zoom_box& box) {
    constexpr unsigned handles[3][3] = {{XC_top_left_corner, XC_top_side, XC_top_right_corner},
                                        {XC_left_side, XC_fleur, XC_right_side},
                                        {XC_bottom_left_corner, XC_bottom_side, XC_bottom_right_corner}};
    switch (box.dragging()) {
    case drag_kind::drawing: return XC_crosshair;
    case drag_kind::moving: return XC_fleur;
    case drag_kind::resizing: return handles[box.handle().y + 1][box.handle().x + 1];
    default: return XC_top_left_arrow;
    }
}

// An X image over pixels that it does not own.
struct image_header_deleter {
    void operator()(XImage* image) const {
        image->data = nullptr;
        XDestroyImage(image);
    }
};

} // namespace

canvas_view::canvas_view(application& app, explorer& state) : app_(app), state_(state) {
    // The toolkit compiles its own copy of the table.
    XtActionsRec actions[] = {{const_cast<char*>("rubber_band"), rubber_band}};
    XtAppAddActions(app.context(), actions, std::size(actions));

    widget_ = create(XmCreateDrawingArea, app.main_window(), "canvas",
                     {{XmNwidth, default_canvas_size.width},
                      {XmNheight, default_canvas_size.height},
                      {XmNbackground, BlackPixelOfScreen(XtScreen(app.toplevel()))},
                      {XmNtranslations, XtParseTranslationTable(canvas_translations)},
                      {XmNuserData, this}});
    set_values(app.main_window(), {{XmNworkWindow, widget_}});

    on(widget_, XmNresizeCallback, [this] {
        // When the menu bar wraps, the canvas moves and the server leaves its pixels where they were.
        state_.canvas.mark_all_changed();
        follow_window_size();
    });
    on_event(widget_, ExposureMask, [this](const XEvent& event) {
        repaint({event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
    });
    app.on_idle([this] { refresh(); });
    // A job stops for a key typed into any window of the program.
    report_key_presses_of_every_window(app.toplevel());
}

void canvas_view::start(bool private_colormap) {
    Display* display = app_.display();
    const Window window = XtWindow(widget_);
    XSetWindowAttributes attributes{};
    attributes.bit_gravity = StaticGravity;
    attributes.backing_store = DoesBackingStore(XtScreen(widget_)) != NotUseful ? Always : NotUseful;
    XChangeWindowAttributes(display, window, CWBitGravity | CWBackingStore, &attributes);

    canvas_gc_ = XCreateGC(display, window, 0, nullptr);
    zoom_gc_ = XCreateGC(display, window, 0, nullptr);
    XSetFunction(display, zoom_gc_, GXxor);

    colors_ = allocate_colors(app_.toplevel(), widget_, {state_.colors.share_colors, private_colormap});
    state_.colors.share_colors |= colors_->shared;
    adopt_colors(state_, colors_->num_colors);
}

void canvas_view::rubber_band(Widget widget, XEvent* event, String* params, Cardinal* count) {
    if (!event || *count == 0)
        return;
    canvas_view& view = *get_value<canvas_view*>(widget, XmNuserData);
    explorer& state = view.state_;
    const std::string_view phase = params[0];
    if (phase == "mv")
        return state.zoom.drag({event->xmotion.x, event->xmotion.y});

    const point pointer{event->xbutton.x, event->xbutton.y};
    if (phase == "dn")
        press_on_canvas(state, pointer);
    else
        state.zoom.release(pointer, state.settings.window.final_aspect_ratio);
    view.app_.set_cursor(cursor_for(state.zoom));
}

void canvas_view::on_key(std::function<void(const key_event&)> handler) {
    on_event(widget_, KeyPressMask | KeyReleaseMask,
             [handler = std::move(handler)](const XEvent& event) { handler(decode_key(event.xkey)); });
}

void canvas_view::follow_window_size() {
    if (busy_ == 0)
        window_resized(state_,
                       {get_value<Dimension>(widget_, XmNwidth), get_value<Dimension>(widget_, XmNheight)});
}

void canvas_view::set_busy(bool busy) {
    busy_ += busy ? 1 : -1;
    app_.set_cursor(busy_ > 0 ? XC_watch : XC_top_left_arrow);
    if (busy_ > 0)
        return;
    // A click made during the job must not start a zoom box now.
    XSync(app_.display(), False);
    XEvent event;
    while (XCheckWindowEvent(app_.display(), XtWindow(widget_),
                             ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ButtonMotionMask,
                             &event)) {
    }
    follow_window_size();
}

keysym canvas_view::poll() {
    // Below the full rate, the picture is shown about `rate` times while a whole canvas of dots is drawn.
    const int rate = state_.settings.program.rate;
    const extent size = state_.canvas.canvas_size();
    const std::int64_t pixels_per_refresh = std::max(size.width / rate * size.height, size.width);
    if (rate < 100 && state_.canvas.dots_since_refresh() > pixels_per_refresh)
        refresh();

    if (std::chrono::steady_clock::now() < next_poll_)
        return no_key;
    if (const keysym key = take_key_press(app_.display()); key != no_key)
        return key;
    if (rate == 100)
        refresh();
    // Windows that are uncovered meanwhile, and notices that have just been opened, do not stay blank.
    for (XEvent event; XCheckTypedEvent(app_.display(), Expose, &event);)
        XtDispatchEvent(&event);
    next_poll_ = std::chrono::steady_clock::now() + poll_interval;
    return no_key;
}

void canvas_view::store_palette() {
    if (colors_ && colors_->store_palette(state_.colors.palette))
        state_.canvas.mark_all_changed();
    if (busy_ > 0 || XPending(app_.display()) == 0)
        refresh();
}

void canvas_view::lend_colormap(Widget shell) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(app_.display(), XtWindow(widget_), &attributes);
    XSetWindowColormap(app_.display(), XtWindow(shell), attributes.colormap);
}

void canvas_view::show_circle(std::optional<point> center) {
    if (center == circle_)
        return;
    for (const std::optional<point>& place : {std::exchange(circle_, center), center}) {
        if (!place)
            continue;
        const int side = 2 * circle_radius + 1;
        const rectangle area{place->x - circle_radius, place->y - circle_radius, side, side};
        // The window may reach beyond the picture.
        XClearArea(app_.display(), XtWindow(widget_), area.x, area.y, side, side, False);
        repaint(area);
    }
}

void canvas_view::refresh() {
    if (!colors_)
        return;
    for (const rectangle& area : state_.canvas.take_changed_areas())
        repaint(area);

    std::optional<drawn_box> wanted;
    if (const std::optional<box_outline> outline = state_.zoom.outline())
        wanted = drawn_box{*outline, inverting_pixel(outline->color)};
    if (wanted != drawn_box_) {
        // Drawn a second time, a box is gone.
        for (const std::optional<drawn_box>& box : {std::exchange(drawn_box_, wanted), wanted}) {
            if (box)
                invert_box(*box);
        }
    }
    XFlush(app_.display());
}

void canvas_view::repaint(const rectangle& area) {
    if (!colors_)
        return;
    const extent size = state_.canvas.canvas_size();
    if (const rectangle pictured = intersection(area, {0, 0, size.width, size.height}); !pictured.empty())
        put_pixels(pictured);
    if (drawn_box_)
        invert_box(*drawn_box_, area);
    if (circle_)
        mark_circle(*circle_, area);
}

void canvas_view::put_pixels(const rectangle& area) {
    Screen* screen = XtScreen(widget_);
    const int strip_rows = std::clamp(strip_pixels / area.width, 1, area.height);
    std::vector<std::uint32_t> strip(static_cast<std::size_t>(area.width) * strip_rows);
    const std::unique_ptr<XImage, image_header_deleter> image(
        XCreateImage(app_.display(), screen->root_visual, screen->root_depth, ZPixmap, 0,
                     reinterpret_cast<char*>(strip.data()), area.width, strip_rows, 32, 0));
    if (!image)
        show_fatal_dialog(app_, "XCreateImage failed.", -1);
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XInitImage(image.get());

    const auto& pixel_of_index = colors_->pixel_of_index;
    for (int top = area.y; top < area.y + area.height; top += strip_rows) {
        const int rows = std::min(strip_rows, area.y + area.height - top);
        for (int row = 0; row < rows; ++row) {
            const auto indices = state_.canvas.canvas_row(top + row).subspan(area.x, area.width);
            if (image->bits_per_pixel == 32) {
                std::ranges::transform(indices, &strip[static_cast<std::size_t>(row) * area.width],
                                       [&](std::uint8_t index) { return pixel_of_index[index]; });
            } else {
                for (int col = 0; col < area.width; ++col)
                    XPutPixel(image.get(), col, row, pixel_of_index[indices[col]]);
            }
        }
        XPutImage(app_.display(), XtWindow(widget_), canvas_gc_, image.get(), 0, 0, area.x, top, area.width,
                  rows);
    }
}

Pixel canvas_view::inverting_pixel(int index) const {
    // In true colour, inverting with a dark pixel changes next to nothing; its opposite can be seen.
    const Screen& screen = *XtScreen(widget_);
    const auto [red, green, blue] = state_.colors.palette.at(index);
    const bool too_faint = screen.root_visual->c_class == TrueColor && std::max({red, green, blue}) < 64;
    return pixel_of_index(index) ^ (too_faint ? screen.white_pixel : 0);
}

void canvas_view::prepare_inversion(Pixel pixel, int line_style, const std::optional<rectangle>& clip) {
    Display* display = app_.display();
    if (clip) {
        XRectangle area{0, 0, static_cast<unsigned short>(clip->width),
                        static_cast<unsigned short>(clip->height)};
        XSetClipRectangles(display, zoom_gc_, clip->x, clip->y, &area, 1, Unsorted);
    } else {
        XSetClipMask(display, zoom_gc_, None);
    }
    XSetForeground(display, zoom_gc_, pixel);
    XSetLineAttributes(display, zoom_gc_, 0, line_style, CapButt, JoinMiter);
}

void canvas_view::mark_circle(point center, const rectangle& clip) {
    // Inverting a colour cell's pixel may give a cell of the same colour, so the circle is a ring of the
    // lightest colour round one of the darkest, which shows on any picture at any depth.
    Display* display = app_.display();
    const Screen& screen = *XtScreen(widget_);
    Pixel light = screen.white_pixel;
    Pixel dark = screen.black_pixel;
    if (screen.root_visual->c_class != TrueColor) {
        const special_colors extremes = find_special_colors(state_.colors);
        light = pixel_of_index(extremes.brightest_color);
        dark = pixel_of_index(extremes.darkest_color);
    }
    XRectangle area{0, 0, static_cast<unsigned short>(clip.width), static_cast<unsigned short>(clip.height)};
    XSetClipRectangles(display, canvas_gc_, clip.x, clip.y, &area, 1, Unsorted);
    for (const auto& [radius, pixel] : {std::pair{circle_radius, light}, {circle_radius - 1, dark}}) {
        XSetForeground(display, canvas_gc_, pixel);
        XDrawArc(display, XtWindow(widget_), canvas_gc_, center.x - radius, center.y - radius, 2 * radius,
                 2 * radius, 0, 360 * 64);
    }
    XSetClipMask(display, canvas_gc_, None);
}

void canvas_view::invert_box(const drawn_box& box, const std::optional<rectangle>& clip) {
    Display* display = app_.display();
    const Window window = XtWindow(widget_);
    prepare_inversion(box.pixel, box.outline.dashed ? LineOnOffDash : LineSolid, clip);

    const auto [left, top] = box.outline.top_left;
    const auto [right, bottom] = box.outline.bottom_right;
    // Some servers draw the first corner of a closed outline twice, which leaves it as it was, when part of
    // the window is covered or the outline runs off it, and once otherwise. Ending just below that corner
    // inverts every pixel once, so that the box is erased however much of the window could be seen when it
    // was drawn.
    const auto at = [](int x, int y) { return XPoint{static_cast<short>(x), static_cast<short>(y)}; };
    XPoint outline[] = {at(left, top), at(right, top), at(right, bottom), at(left, bottom),
                        at(left, top + 1)};
    XDrawLines(display, window, zoom_gc_, outline, std::size(outline), CoordModeOrigin);
    if (const std::optional<extent> handle = box.outline.handle_size) {
        for (const int y : {top + handle->height, bottom - handle->height})
            XDrawLine(display, window, zoom_gc_, left + 1, y, right - 1, y);
        for (const int x : {left + handle->width, right - handle->width})
            XDrawLine(display, window, zoom_gc_, x, top + 1, x, bottom - 1);
    }
}

} // namespace varquin
