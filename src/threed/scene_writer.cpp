/*
 * Turns a surface into the text of a scene file, with writer classes that append to the text
 * buffer of their base. A caller gets a writer from make_scene_writer, asks for the header, sends
 * the rows with their triangles or vertices, and ends with the trailer. That order matters, since
 * some headers open a block that the trailer closes. State kept between the calls, such as the box
 * of a strip or the number of the current row, also relies on it.
 */
#include "threed/scene_writer.h"

#include "settings/user_settings.h"

#include <algorithm>

namespace varquin {
namespace {

constexpr std::string_view default_color = "0.8 0.4 0.1";

// The space in the format stands where a minus sign would, so 0.5 and -1.25 become " 0.5000" and
// "-1.2500" and take the same width. Each number also ends with a space, and callers rely on that
// to separate it from their own text.
std::string numbers(const scene_triple& triple) {
    return fmt::format("{: .4f} {: .4f} {: .4f} ", triple[0], triple[1], triple[2]);
}

// The release counts hundredths, so 1234 is printed as 12.34. Doubled braces come out as single
// ones.
std::string banner() {
    return fmt::format("{{ Created by varquin ver. {:.2f} }}\n\n", program_release / 100.0);
}

std::string count_note(int triangle_count) {
    return fmt::format("{{ No. Of Triangles = {} }}*/\n\n", triangle_count);
}

// Each strip is a composite object in a bounding box, which spares the ray tracer most of its triangles.
class dkb_writer : public scene_writer {
    using scene_writer::scene_writer;

    void header() override { print("{}DECLARE  F_Dflt = COLOR  RED 0.8 GREEN 0.4 BLUE 0.1\n\n", banner()); }

    // The box starts inside out, so that the first corner replaces both limits on each axis.
    // Without the reset, a strip's box would also take in the strips before it.
    void start_strip() override {
        low_.fill(999999);
        high_.fill(-999999);
        print("COMPOSITE\n");
    }

    void triangle(const scene_triangle& face) override {
        print(" OBJECT\n  TRIANGLE ");
        for (const scene_triple& corner : face.corners) {
            print("\n  <{}>", numbers(corner));
            for (int axis = 0; axis < 3; ++axis) {
                low_[axis] = std::min(low_[axis], corner[axis]);
                high_[axis] = std::max(high_[axis], corner[axis]);
            }
        }
        print(" END_TRIANGLE \n");
        if (!brief)
            print("  TEXTURE\n   COLOR  RED{: .4f} GREEN{: .4f} BLUE{: .4f}\n"
                  "  AMBIENT 0.25 DIFFUSE 0.75 END_TEXTURE\n",
                  face.color[0], face.color[1], face.color[2]);
        print("  COLOR  F_Dflt  END_OBJECT\n");
    }

    // A strip without triangles still has its starting limits, which make no box, so the bound is
    // left out. The composite is closed in either case, because start_strip has opened it.
    void end_strip(bool has_triangles) override {
        if (has_triangles) {
            print(" BOUNDED_BY\n  INTERSECTION\n");
            for (int axis = 0; axis < 3; ++axis)
                bounding_planes(axis);
            print("  END_INTERSECTION\n END_BOUND\n");
        }
        print("END_COMPOSITE\n\n");
    }

    void trailer(int triangle_count) override { print("\n{}", count_note(triangle_count)); }

    // They stand a little off, so that rounding cuts nothing away.
    void bounding_planes(int axis) {
        // An axis without thickness gets a fixed margin of 0.01, since one percent of nothing
        // would leave the planes touching the triangles. Limits of 0 and 10 become -0.1 and
        // 10.101, as the upper margin is taken from the range already widened below.
        const bool flat = low_[axis] == high_[axis];
        const auto low = static_cast<float>(low_[axis] - (flat ? 0.01 : 0.01 * (high_[axis] - low_[axis])));
        const auto high = static_cast<float>(high_[axis] + (flat ? 0.01 : 0.01 * (high_[axis] - low)));
        // The distance is measured along the normal, so the lower side has a normal of -1 and the
        // negated limit: -0.1 is written as 0.100.
        for (const auto& [side, distance] : {std::pair{-1.0F, -low}, {1.0F, high}}) {
            scene_triple normal{};
            normal[axis] = side;
            print("   PLANE <{: .1f} {: .1f} {: .1f} > {: .3f} END_PLANE\n", normal[0], normal[1], normal[2],
                  distance);
        }
    }

    scene_triple low_{};
    scene_triple high_{};
};

class vivid_writer : public scene_writer {
    using scene_writer::scene_writer;

    void header() override {
        print("//{}", banner());
        if (brief)
            surface(default_color);
        print("\n");
    }

    void triangle(const scene_triangle& face) override {
        // In brief mode the header has already written one surface line, which stands for the
        // polygons that follow.
        if (!brief)
            surface(numbers(face.color));
        print("polygon={{points=3;");
        for (const scene_triple& corner : face.corners)
            print("\n vertex =  {};", numbers(corner));
        print("}}\n");
    }

    void end_strip(bool) override { print("\n"); }
    void trailer(int triangle_count) override { print("\n\n\n//{}", count_note(triangle_count)); }

    void surface(std::string_view color) { print("surf={{diff={};}}\n", color); }
};

class raw_writer : public scene_writer {
    using scene_writer::scene_writer;

    void header() override { print("{}\n", banner()); }

    void triangle(const scene_triangle& face) override {
        if (!brief)
            print("{}", numbers(face.color));
        for (const scene_triple& corner : face.corners)
            print("\n{}", numbers(corner));
        // Every corner begins with a newline. In brief mode the first of these makes the blank
        // line between triangles; otherwise the colour comes first, and the blank line has to be
        // added here.
        print("{}", brief ? "\n" : "\n\n");
    }

    void end_strip(bool) override { print("\n"); }
    void trailer(int triangle_count) override { print("\n{}", count_note(triangle_count)); }
};

// For the formats whose triangles turn the other way round.
std::string reversed_corners(const scene_triangle& face) {
    // Exchanging the first and third corners reverses the turn. The text begins with a newline
    // because callers put it straight after a keyword.
    const auto& [first, second, third] = face.corners;
    return fmt::format("\n {}\n {}\n {}\n", numbers(third), numbers(second), numbers(first));
}

class mtv_writer : public scene_writer {
    using scene_writer::scene_writer;

    void header() override {
        print("#{}", banner());
        // The surface line has no spaces of its own around the colour. Text from numbers() ends
        // with one, but the default colour needs them added.
        if (brief)
            surface(fmt::format(" {} ", default_color));
        print("\n");
    }

    void triangle(const scene_triangle& face) override {
        if (!brief)
            surface(numbers(face.color));
        print("p 3{}", reversed_corners(face));
    }

    void end_strip(bool) override { print("\n"); }
    void trailer(int triangle_count) override { print("\n\n\n#{}", count_note(triangle_count)); }

    void surface(std::string_view color) { print("f{}0.95 0.05 5 0 0\n", color); }
};

class rayshade_writer : public scene_writer {
    using scene_writer::scene_writer;

    void header() override {
        print("/*\n{}*/\n", banner());
        if (brief)
            print("applysurf diffuse {}", default_color);
        // The grid opened here holds the triangles until the trailer writes its `end`. The leading
        // newline also ends the brief colour line above.
        print("\n/* make a gridded aggregate. this size grid is fast for landscapes. */\n"
              "/* make z grid = 1 always for landscapes. */\n\n"
              "grid 33 25 1\n");
    }

    void triangle(const scene_triangle& face) override {
        if (!brief)
            print("applysurf diffuse {}\n", numbers(face.color));
        print("triangle{}", reversed_corners(face));
    }

    // The comment opened at the end of this text is closed by the text of count_note.
    void trailer(int triangle_count) override {
        print("end\n\n/*good landscape:*/\n"
              "screen 640 480\neyep 0 2.1 0.8\nlookp 0 0 -0.95\nlight 1 point -2 1 1.5\n"
              "background .3 0 0\nreport verbose\n\n/*{}",
              count_note(triangle_count));
    }
};

// Names each vertex by its row and column, and joins the names into a grid with diagonals at the end. Every
// row has the same columns, so the lines that start in a row are known once the next row has come; they are
// gathered while the surface is drawn, and the end only adds those of the last row.
class acrospin_writer : public scene_writer {
    using scene_writer::scene_writer;

    void header() override { print("--{}\nSet Layer 1\nSet Color 2\nEndpointList X Y Z Name\n", banner()); }

    // Lines are later made by counting rows and columns, so a skipped vertex would shift the names
    // of those after it.
    void vertex(const scene_triple& place) override { print("{}R{}C{}\n", numbers(place), rows_, column_++); }

    // The row just finished supplies the lower ends for the row before it. After the second row,
    // rows_ is 2 and the lines of row 0 are added.
    void end_row() override {
        columns_ = std::max(columns_, std::exchange(column_, 0));
        if (++rows_ > 1)
            add_lines(rows_ - 2, lines_);
    }

    // The last row has nothing below it, so add_lines gives it just the lines to the right and up
    // to the right. With no rows there are no lines.
    void trailer(int triangle_count) override {
        std::string last_lines;
        if (rows_ > 0)
            add_lines(rows_ - 1, last_lines);
        print("\nLineList From To\n{}{}\n\n--{}", lines_, last_lines, count_note(triangle_count));
    }

    // The lines to the right, down and up to the right, as far as the grid reaches.
    void add_lines(int row, std::string& lines) const {
        // Two rows of two columns give five lines: the four sides of the cell, and the diagonal
        // from R1C0 to R0C1.
        for (int column = 0; column < columns_; ++column)
            for (const auto& [down, right] : {std::pair{0, 1}, {1, 0}, {-1, 1}})
                if (row + down >= 0 && row + down < rows_ && column + right < columns_)
                    fmt::format_to(std::back_inserter(lines), "R{}C{} R{}C{}\n", row, column, row + down,
                                   column + right);
    }

    int rows_ = 0;
    int columns_ = 0;
    int column_ = 0;
    std::string lines_;
};

// Lines come in pairs: a group code, and its value.
class dxf_writer : public scene_writer {
    using scene_writer::scene_writer;

    // Declares the layer that the faces name, and leaves the entities section open for them; the
    // trailer closes it.
    void header() override {
        print("  0\nSECTION\n  2\nTABLES\n"
              "  0\nTABLE\n  2\nLAYER\n 70\n   2\n"
              "  0\nLAYER\n  2\n0\n 70\n   0\n 62\n   7\n  6\nCONTINUOUS\n"
              "  0\nLAYER\n  2\nFRACTAL\n 70\n  64\n 62\n   1\n  6\nCONTINUOUS\n"
              "  0\nENDTAB\n  0\nENDSEC\n"
              "  0\nSECTION\n  2\nENTITIES\n");
    }

    // A face has four corners, so the third is given twice. Readers take a point's x, y and z together.
    void triangle(const scene_triangle& face) override {
        // In DXF the colour numbers 0 and 256 have special meanings, so an index of 0 is written
        // as 1.
        print("  0\n3DFACE\n  8\nFRACTAL\n 62\n{:3}\n", std::clamp(face.color_index, 1, 255));
        // The tens of a group code give the axis and the units give the corner: the first corner
        // has 10, 20 and 30, and the repeated third has 13, 23 and 33.
        for (int given_as = 0; given_as < 4; ++given_as)
            for (int axis = 0; axis < 3; ++axis)
                print("{:3}\n{:g}\n", 10 * (axis + 1) + given_as, face.corners[std::min(given_as, 2)][axis]);
    }

    void trailer(int) override { print("  0\nENDSEC\n  0\nEOF\n"); }
};

} // namespace

// A format without a case of its own is written as raw triangles, so a new one needs its case
// here.
std::unique_ptr<scene_writer> make_scene_writer(scene_format format, bool brief) {
    switch (format) {
    case scene_format::dkb: return std::make_unique<dkb_writer>(brief);
    case scene_format::vivid: return std::make_unique<vivid_writer>(brief);
    case scene_format::mtv: return std::make_unique<mtv_writer>(brief);
    case scene_format::rayshade: return std::make_unique<rayshade_writer>(brief);
    case scene_format::acrospin: return std::make_unique<acrospin_writer>(brief);
    case scene_format::dxf: return std::make_unique<dxf_writer>(brief);
    default: return std::make_unique<raw_writer>(brief);
    }
}

} // namespace varquin
