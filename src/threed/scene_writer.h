// The text of a scene file for a ray tracer or a 3-D viewer. Each format has a writer of its own.
#pragma once

#include "settings/three_d_settings.h"

#include <fmt/core.h>

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace varquin {

// x, y and z, or red, green and blue from 0 to 1.
using scene_triple = std::array<float, 3>;

struct scene_triangle {
    std::array<scene_triple, 3> corners;
    scene_triple color;
    int color_index; // of the first corner
};

// The surface arrives row by row. A strip is the triangles between a row and the one before it.
class scene_writer {
public:
    explicit scene_writer(bool is_brief) : brief(is_brief) {}
    virtual ~scene_writer() = default;

    virtual void header() = 0;
    virtual void start_strip() {}
    virtual void triangle(const scene_triangle&) {}
    virtual void vertex(const scene_triple&) {}
    virtual void end_strip(bool /*has_triangles*/) {}
    virtual void end_row() {}
    virtual void trailer(int triangle_count) = 0;

    // What has been written since the last call.
    std::string take_text() { return std::exchange(text_, {}); }

protected:
    template <class... Values>
    void print(fmt::format_string<Values...> format, Values&&... values) {
        fmt::format_to(std::back_inserter(text_), format, std::forward<Values>(values)...);
    }

    const bool brief; // one colour for the whole surface

private:
    std::string text_;
};

// The format must not be `none`.
std::unique_ptr<scene_writer> make_scene_writer(scene_format format, bool brief);

} // namespace varquin
