/*
 * Builds the palette's cell grid and the register panels as functions that create their widgets
 * when given a parent and a field set. The drawn parts go through create_drawing: a look function
 * computes what should be visible from the workspace and the editor, and a paint function draws it
 * with a short-lived painter. Input goes the other way, from pointer events and scales into the
 * palette editor, and the showers then repaint a drawing whose look differs. The workspace and the
 * editor are held by reference and have to outlive the widgets.
 */
#include "dialogs/color/color_fields.h"

#include "palette/cell_grid.h"

#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <fmt/core.h>

#include <utility>

namespace varquin {
namespace {

constexpr extent color_box_size{60, 25};

enum class cell_outline { black, dashed, white };

// Owns one graphics context for the length of a paint. The area has to be realized, as before that
// it has no window to draw on. Members are initialized in the order of their declaration, and gc_
// needs display_ and window_ set first.
class painter {
public:
    explicit painter(Widget area)
        : display_(XtDisplay(area)), window_(XtWindow(area)), screen_(*XtScreen(area)),
          gc_(XCreateGC(display_, window_, 0, nullptr)) {
        // The background fills the gaps of a double-dashed line, so a dashed outline alternates
        // white and black.
        XSetBackground(display_, gc_, screen_.black_pixel);
    }
    ~painter() { XFreeGC(display_, gc_); }
    painter(const painter&) = delete;
    painter& operator=(const painter&) = delete;

    // The outermost pixels of the area.
    void outline(const rectangle& area, cell_outline style = cell_outline::black) const {
        XSetForeground(display_, gc_,
                       style == cell_outline::black ? screen_.black_pixel : screen_.white_pixel);
        XSetLineAttributes(display_, gc_, 0, style == cell_outline::dashed ? LineDoubleDash : LineSolid,
                           CapButt, JoinMiter);
        // XDrawRectangle covers one pixel more than the width and height it is given, so a 60 by
        // 25 area is passed as 59 by 24.
        XDrawRectangle(display_, window_, gc_, area.x, area.y, area.width - 1, area.height - 1);
    }

    void fill(const rectangle& area, Pixel pixel) const {
        XSetForeground(display_, gc_, pixel);
        XFillRectangle(display_, window_, gc_, area.x, area.y, area.width, area.height);
    }

private:
    Display* display_;
    Window window_;
    const Screen& screen_;
    GC gc_;
};

// A drawing area of a fixed size. It is painted when it is uncovered, and whenever what it should look like
// has changed.
template <class Look, class Paint>
Widget create_drawing(Widget parent, field_set& fields, const std::string& name, extent size, Look look,
                      Paint paint) {
    Widget area = create(XmCreateDrawingArea, parent, name,
                         {{XmNwidth, size.width},
                          {XmNheight, size.height},
                          {XmNresizePolicy, XmRESIZE_NONE},
                          {XmNtraversalOn, False}});
    // The look is computed afresh here, so an expose paints the present state whatever the shower
    // last recorded.
    on(area, XmNexposeCallback, [=] { paint(painter(area), look()); });
    fields.add_shower([=, shown = look()](bool) mutable {
        // exchange records the new look even while the area is unrealized. Nothing can be painted
        // then, and the first expose draws it.
        if (const auto wanted = look(); std::exchange(shown, wanted) != wanted && XtIsRealized(area))
            paint(painter(area), wanted);
    });
    return area;
}

struct cell_look {
    std::optional<Pixel> pixel; // none for a colour that is not in use
    cell_outline outline = cell_outline::black;

    bool operator==(const cell_look&) const = default;
};

std::vector<cell_look> look_of_cells(const workspace& work, const editor_selection& selection) {
    const int num_colors = work.state.colors.num_colors;
    // Whole rows, so the last one may hold cells beyond num_colors; these keep an empty pixel.
    std::vector<cell_look> cells(cell_rows(num_colors) * cells_per_row);
    for (int index = 0; index < num_colors; ++index)
        cells[index].pixel = work.view.pixel_of_index(index);
    // Later marks replace earlier ones: active over hovered, range end over active. If all three
    // are on cell 7, it ends up white. The indexes are used unchecked and must lie inside the
    // grid.
    if (selection.hover_index)
        cells[*selection.hover_index].outline = cell_outline::white;
    cells[selection.active_index].outline = cell_outline::dashed;
    if (selection.range_end)
        cells[*selection.range_end].outline = cell_outline::white;
    return cells;
}

void redraw_palette_cells(const painter& paint, const std::vector<cell_look>& cells) {
    const int count = static_cast<int>(cells.size());
    paint.outline({0, 0, cell_grid_size(count).width, cell_grid_size(count).height});
    for (int index = 0; index < count; ++index) {
        const auto [x, y] = cell_corner(index);
        paint.outline({x, y, cell_pitch, cell_pitch}, cells[index].outline);
        // The fill stays one pixel inside the cell and leaves the outline visible. A cell without
        // a pixel gets just its outline.
        if (cells[index].pixel)
            paint.fill({x + 1, y + 1, cell_pitch - 2, cell_pitch - 2}, *cells[index].pixel);
    }
}

// Expects motion and button press events, the two kinds that cell_grid asks for. Where
// cell_at_point finds no cell, hover gets the empty result, while a press does nothing.
void handle_pointer_on_grid(palette_editor& editor, const XEvent& event, int num_colors) {
    if (event.type == MotionNotify)
        return editor.hover(cell_at_point({event.xmotion.x, event.xmotion.y}, num_colors));
    const std::optional<int> index = cell_at_point({event.xbutton.x, event.xbutton.y}, num_colors);
    if (index && event.xbutton.button == Button1)
        editor.pick(*index);
    else if (index && event.xbutton.button == Button2)
        editor.select_range_end(*index);
}

// The colour sample in the bottom right corner, beside the given field.
field with_color_box(const std::string& name, const std::function<Pixel()>& pixel, const field& beside) {
    return [=](Widget parent, field_set& fields) {
        Widget form = create(XmCreateForm, parent, "color_box_form");
        // Made before the other field, because that one attaches its right side to this box.
        Widget box =
            create_drawing(form, fields, name, color_box_size, pixel, [](const painter& paint, Pixel color) {
                const auto [width, height] = color_box_size;
                paint.outline({0, 0, width, height});
                paint.fill({1, 1, width - 2, height - 2}, color);
            });
        set_values(box, {{XmNrightAttachment, XmATTACH_FORM}, {XmNbottomAttachment, XmATTACH_FORM}});
        set_values(beside(form, fields), {{XmNtopAttachment, XmATTACH_FORM},
                                          {XmNbottomAttachment, XmATTACH_FORM},
                                          {XmNleftAttachment, XmATTACH_FORM},
                                          {XmNrightAttachment, XmATTACH_WIDGET},
                                          {XmNrightWidget, box}});
        return form;
    };
}

// Wraps a slider so that `released` runs on XmNvalueChangedCallback, which Motif calls at the end
// of a drag and not during it. The field set is held by reference and must outlive the widget.
field on_release(const field& slider, const std::function<void(field_set&)>& released) {
    return [=](Widget parent, field_set& fields) {
        Widget widget = slider(parent, fields);
        on(widget, XmNvalueChangedCallback, [&fields, released] { released(fields); });
        return widget;
    };
}

} // namespace

field cell_grid(workspace& work, palette_editor& editor) {
    return [&work, &editor](Widget parent, field_set& fields) {
        // The count is read when the widgets are made; the grid's size and the pointer handler
        // keep this value.
        const int num_colors = work.state.colors.num_colors;
        const extent size = cell_grid_size(num_colors);
        Widget form = create(XmCreateForm, parent, "palette_colorbox_form");
        Widget grid = create_drawing(
            form, fields, "palette_colorbox", size, [&] { return look_of_cells(work, editor.selection()); },
            redraw_palette_cells);
        // Centres the grid: its left edge is attached at 50% of the form and shifted back by half
        // the grid's width.
        set_values(grid, {{XmNtopAttachment, XmATTACH_FORM},
                          {XmNleftAttachment, XmATTACH_POSITION},
                          {XmNleftPosition, 50},
                          {XmNleftOffset, -size.width / 2}});
        on_event(grid, ButtonPressMask | PointerMotionMask, [&editor, num_colors](const XEvent& event) {
            handle_pointer_on_grid(editor, event, num_colors);
        });
        return form;
    };
}

field register_panel(workspace& work, palette_editor& editor, const register_names& names,
                     std::function<int()> index, std::function<bool()> editable, const field& toggle) {
    // index() and editable() are asked at the time of use, so the scales follow a register whose
    // index or state changes.
    const auto component_scale = [&](const char* color_name, const char* title, component part) {
        const int_binding value([=, &colors = work.state.colors] { return colors.palette[index()].*part; },
                                [=, &editor](int number) {
                                    if (editable())
                                        editor.set_component(index(), part, number);
                                });
        return on_release(scale(fmt::format("{}_{}_scale", names.scale_prefix, color_name), title, 0, 255,
                                value, {{XmNorientation, XmVERTICAL}, {XmNscaleHeight, 120}}),
                          [=, &editor](field_set& fields) {
                              // Pushing here and not in the setter gives one push for a finished
                              // change, however many values the scale passed through. In a
                              // register that is not editable, show_values puts the scale back to
                              // the palette's value.
                              if (editable())
                                  editor.push_palette_undo();
                              else
                                  fields.show_values();
                          });
    };

    const resources flush_left{{XmNalignment, XmALIGNMENT_BEGINNING}};
    std::vector<field> captions{
        label(names.static_label, "Color index:", flush_left),
        label(
            names.index_label, [index] { return fmt::format("{:3}", index()); }, flush_left)};
    if (toggle)
        captions.insert(captions.begin(), toggle);

    return framed(names.frame, {}, {},
                  rows(names.form, {columns("register_scales", {component_scale("red", "R", &rgb::red),
                                                                component_scale("green", "G", &rgb::green),
                                                                component_scale("blue", "B", &rgb::blue)}),
                                    with_color_box(
                                        names.color_box,
                                        [index, &view = work.view] { return view.pixel_of_index(index()); },
                                        rows("register_captions", captions))}));
}

} // namespace varquin
