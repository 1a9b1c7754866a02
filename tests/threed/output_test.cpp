/*
 * Runs whole 3-D transforms of "in.gif" in a scratch directory and judges the Targa and scene
 * files they leave, by content and by which names exist afterwards. The tests cover overlays,
 * refused files, interruption, a full disk, stereo pairs and the geometry of scenes. Two parts go
 * without a drawing: the colour conversion is checked directly, and the scene writer is fed a
 * single triangle for several formats. Output is numbered, so a second run in one test writes
 * fract002 unless an option makes it reuse fract001.
 */
#include "base/text.h"
#include "support/full_disk.h"
#include "support/surfaces.h"
#include "threed/hsv.h"
#include "threed/scene_writer.h"
#include "threed/targa_image.h"

#include <sstream>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct transform_output : testing::Test {
    transform_output() { write_flat("in.gif", small_canvas); }

    // What the user was told.
    static std::vector<std::string> run(const std::string& options,
                                        image_status outcome = image_status::complete) {
        transforming_program program(options, small_canvas);
        program.draw();
        EXPECT_EQ(program.status(), outcome) << options;
        return program.user.messages;
    }

    // Members are built before the constructor's body runs, so "in.gif" is already written into
    // this directory.
    scratch_directory scratch;
};

int occurrences(const std::string& text, std::string_view word) {
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// The lines of three numbers: for each triangle its colour, unless the file is brief, and its corners.
std::vector<scene_triple> raw_triples(const std::string& path) {
    std::vector<scene_triple> triples;
    const std::string text = text_of(path);
    // Lines that do not begin with three numbers fail to parse and are passed over, so headers and
    // keywords need no special treatment.
    for (const std::string_view line : split(text, '\n'))
        if (scene_triple t; std::istringstream(std::string(line)) >> t[0] >> t[1] >> t[2])
            triples.push_back(t);
    return triples;
}

// A grey file of the small canvas's size, with an identification text.
std::string grey_targa() {
    // The length 18 is given because the header has zero bytes, and a plain C string would end at
    // the first of them.
    return std::string("\5\0\2\0\0\0\0\0\0\0\0\0\240\0\170\0\30\0", 18) + "hello" +
           std::string(160 * 120 * 3, 'M');
}

TEST(hsv, colours_come_back_within_one_step) {
    // The largest component is 200 and the smallest 51, so the second number is 149 / 200 of 65535
    // and the third is 200 * 256. The first is 102 / 149 of 60 degrees, counted in 64ths of a
    // degree.
    EXPECT_EQ(rgb_to_hsv(sand), (hsv{2629, 48823, 51200}));
    // With no brightness the result is black, whatever the other two numbers are.
    EXPECT_EQ(hsv_to_rgb({5000, 65535, 0}), rgb{});
    // The step samples about 67000 of the 16777216 colours. Being odd, it takes the lowest byte
    // through all 256 values in every 256 steps.
    for (int i = 0; i < 1 << 24; i += 251) {
        const rgb color{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8),
                        static_cast<std::uint8_t>(i >> 16)};
        ASSERT_LE(difference(hsv_to_rgb(rgb_to_hsv(color)), color), 1) << i;
    }
}

TEST_F(transform_output, an_overlay_changes_only_what_the_surface_covers) {
    write_text("fract001.tga", grey_targa());
    run("scalexyz=50/50 filltype=2 targa_out=yes targa_overlay=yes");
    EXPECT_THAT(scratch.file_names(), ElementsAre("fract001.tga", "in.gif"));
    // The header and text take 23 bytes, so this compares the first 77 bytes of pixels too. They
    // lie in the first stored row, which a surface of half size does not reach.
    EXPECT_EQ(text_of("fract001.tga").substr(0, 100), grey_targa().substr(0, 100));
    EXPECT_EQ(read_targa("fract001.tga")(80, 60), sand);
}

TEST_F(transform_output, a_file_that_cannot_be_overlaid_is_left_alone_and_no_scene_remains) {
    const auto with_byte = [](std::size_t at, char value) { return grey_targa().replace(at, 1, 1, value); };
    const std::string wrong_kind = "OOPS, can't handle this type of file.\n";
    const std::string options = "ray=3 targa_out=yes targa_overlay=yes";
    // There is no file to overlay yet, which has a message of its own.
    EXPECT_THAT(run(options, image_status::parameters_changed),
                ElementsAre("OOPS, couldn't open  < fract001.tga >"));
    for (const auto& [content, message] : {std::pair{with_byte(2, 10), wrong_kind},
                                           {with_byte(17, 32), wrong_kind},
                                           {grey_targa().substr(0, grey_targa().size() - 1), wrong_kind},
                                           {"", wrong_kind},
                                           {with_byte(12, 100), "OOPS, image wrong size\n"}}) {
        write_text("fract001.tga", content);
        EXPECT_THAT(run(options, image_status::parameters_changed), ElementsAre(message));
        EXPECT_EQ(text_of("fract001.tga"), content);
        // The options also ask for a scene, so its absence here shows that a refused overlay takes
        // the scene down with it.
        EXPECT_THAT(scratch.file_names(), ElementsAre("fract001.tga", "in.gif"));
    }
}

TEST_F(transform_output, an_interrupted_drawing_finishes_new_files_and_replaces_none) {
    const auto interrupt = [](const std::string& options) {
        transforming_program program("ray=1 targa_out=yes " + options, small_canvas);
        program.draw_until_key(60);
        EXPECT_EQ(program.status(), image_status::not_resumable);
    };
    interrupt("");
    const std::string scene = text_of("fract001.ray");
    // The newline keeps the first count from including END_COMPOSITE, which contains the same
    // word.
    EXPECT_EQ(occurrences(scene, "\nCOMPOSITE"), occurrences(scene, "END_COMPOSITE"));
    EXPECT_THAT(scene, EndsWith("}*/\n\n"));
    // A file cut short would make read_targa or its pixel access throw, so this also shows that
    // the interrupted file was completed.
    EXPECT_EQ(read_targa("fract001.tga")(80, 100), targa_background);

    // Unlike the picture just drawn, so that a replacement would show. For the same reason
    // brief=yes below asks for a different scene text.
    write_text("fract001.tga", grey_targa());
    interrupt("overwrite=yes brief=yes");
    interrupt("overwrite=yes targa_overlay=yes");
    EXPECT_EQ(text_of("fract001.ray"), scene);
    EXPECT_EQ(text_of("fract001.tga"), grey_targa());
    // The GIF, the Targa file and the scene: neither a second number nor a temporary file is left
    // behind.
    EXPECT_EQ(scratch.file_names().size(), 3U);
}

TEST_F(transform_output, a_key_while_the_targa_file_is_begun_leaves_none) {
    write_flat("in.gif");
    // A well-formed file of the size being drawn, so that the overlay run accepts it and gets as
    // far as beginning its own.
    const std::string earlier = targa_header(default_canvas_size) + std::string(640 * 480 * 3, 'M');
    for (const std::string options : {"", "targa_overlay=yes", "stereo=3"}) {
        transforming_program program("targa_out=yes " + options);
        write_text("fract001.tga", earlier);
        // The first look is before the file is begun, and the next ones while it is filled.
        program.draw_until_key(2);
        EXPECT_EQ(program.status(), image_status::not_resumable) << options;
        EXPECT_THAT(program.user.messages, testing::IsEmpty()) << options;
        // Not EXPECT_EQ, which would print two texts of more than 900000 bytes on failure.
        EXPECT_TRUE(text_of("fract001.tga") == earlier) << options;
        EXPECT_THAT(scratch.file_names(), ElementsAre("fract001.tga", "in.gif"));
    }
}

TEST_F(transform_output, a_full_disk_is_reported_and_leaves_no_file) {
    const auto run_out_of_space = [](const std::string& options) {
        // The shortage lasts until the lambda returns, so the checks that follow see an ordinary
        // disk again.
        const full_disk disk(20000);
        return run(options, image_status::parameters_changed);
    };
    EXPECT_THAT(run_out_of_space("targa_out=yes"),
                ElementsAre("OOPS, ran out of disk space. < fract001.tga >"));
    EXPECT_THAT(run_out_of_space("ray=1"), ElementsAre("OOPS, ran out of disk space. < fract001.ray >"));
    EXPECT_THAT(scratch.file_names(), ElementsAre("in.gif"));
}

TEST_F(transform_output, each_eye_of_a_photo_pair_gets_a_file_and_starts_from_the_same_ground) {
    for (const std::string mode : {"overwrite=yes", "targa_overlay=yes"}) {
        write_text("fract001.tga", grey_targa());
        // The second round must begin without the right eye's file, so that its ground has to come
        // from somewhere other than its own earlier contents.
        std::filesystem::remove("fract002.tga");
        run("rotation=0/0/0 scalexyz=20/20 filltype=3 stereo=3 interocular=50 targa_out=yes " + mode);
        const true_color_picture left = read_targa("fract001.tga");
        const true_color_picture right = read_targa("fract002.tga");
        // The surface is 32 columns wide around column 80. An interocular distance of 50 percent
        // is 80 columns, half to each eye, which puts the centres at 120 and 40.
        EXPECT_THAT((std::vector{left(120, 60), right(40, 60)}), testing::Each(sand)) << mode;
        // Each file is background where the other has its surface. In the overlay round left(0, 0)
        // is the grey of the old file, and the right eye must show it too.
        EXPECT_THAT((std::vector{left(40, 60), right(120, 60)}), testing::Each(left(0, 0))) << mode;
    }
}

TEST_F(transform_output, a_scene_is_the_unrotated_surface_on_the_coarse_grid) {
    run("ray=3 xyshift=30/30");
    // The grid has 20 rows of 27 cells, and each cell is two triangles.
    EXPECT_THAT(text_of("fract001.ray"), EndsWith("{ No. Of Triangles = 1080 }*/\n\n"));
    const std::vector<scene_triple> triples = raw_triples("fract001.ray");
    ASSERT_EQ(triples.size(), 4U * 1080);

    double area = 0;
    for (std::size_t i = 0; i < triples.size(); i += 4) {
        // Sand divided by 255 and printed to four places: 200 / 255 is 0.7843.
        ASSERT_THAT(triples[i], ElementsAre(0.7843F, 0.6F, 0.2F));
        const scene_triple &a = triples[i + 1], &b = triples[i + 2], &c = triples[i + 3];
        // The depth fits 0.6 * height / 256 - 1: a height of 128 gives -0.7, and the island of 200
        // in a later test gives -0.53125.
        ASSERT_THAT((std::vector{a[2], b[2], c[2]}), testing::Each(-0.7F));
        // Signed area, so a triangle that turned the other way would subtract. The total comes out
        // right when the triangles cover the surface once and all turn alike.
        area += ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2;
    }
    // The last column is 159 and not 160, and the last row 119, hence the two fractions.
    EXPECT_NEAR(area, 1.8 * 159 / 160 * 1.8 * 119 / 120, 0.001);

    run("ray=3 brief=yes sphere=yes longitude=180/0 latitude=-90/90 radius=100");
    const auto [top, bottom] =
        std::ranges::minmax(raw_triples("fract002.ray"), {}, [](auto t) { return t[1]; });
    // In scene coordinates y grows downwards, so the smallest is the top.
    EXPECT_NEAR(top[1], -0.955, 0.002);
    EXPECT_NEAR(bottom[1], 0.955, 0.002);
}

TEST_F(transform_output, open_water_is_left_out_but_not_the_shore_nor_a_vertex_of_a_line_list) {
    write_heights("in.gif", small_canvas, [](int x, int y) { return x == 60 && y == 60 ? 200 : 5; });
    run("ray=3 waterline=10");
    // Six triangles meet in the island, at this depth.
    EXPECT_GE(occurrences(text_of("fract001.ray"), "-0.5312"), 6);
    // Six triangles make 24 lines; with the open water included there would be 4320.
    EXPECT_LT(raw_triples("fract001.ray").size(), 4U * 10);

    run("ray=6 waterline=10");
    const std::string lines = text_of("fract002.ray");
    // A vertex line and an edge line each hold " R" once. There are 21 * 28 = 588 vertices, and 21
    // * 27 edges along rows, 20 * 28 along columns and 20 * 27 diagonals, together 1667.
    EXPECT_EQ(occurrences(lines, " R"), 588 + 1667);
    EXPECT_THAT(lines, HasSubstr("R20C27\n\nLineList From To\nR0C0 R0C1\nR0C0 R1C0\n"));
}

TEST(scene_writer, each_format_has_its_own_words) {
    const std::string banner = "{ Created by varquin ver. 18.22 }\n\n";
    const std::string count = "{ No. Of Triangles = 1 }*/\n\n";
    const std::string a = " 0.0000 -1.0000  0.5000 ";
    const std::string b = " 1.0000  0.0000  0.5000 ";
    const std::string c = " 0.0000  1.0000  0.5000 ";
    const std::string color = " 1.0000  0.5000  0.0000 ";
    // The mtv and rayshade texts list the corners last to first, vivid first to last.
    const std::string reversed = "\n " + c + "\n " + b + "\n " + a + "\n";
    const auto written = [](scene_format format, bool brief) {
        const auto writer = make_scene_writer(format, brief);
        writer->header();
        writer->start_strip();
        // The colour number 300 is too large on purpose: the dxf text below must give 255.
        writer->triangle({{{{0, -1, 0.5}, {1, 0, 0.5}, {0, 1, 0.5}}}, {1, 0.5, 0}, 300});
        writer->end_strip(true);
        writer->trailer(1);
        return writer->take_text();
    };

    EXPECT_EQ(written(scene_format::vivid, false),
              "//" + banner + "\nsurf={diff=" + color + ";}\npolygon={points=3;\n vertex =  " + a +
                  ";\n vertex =  " + b + ";\n vertex =  " + c + ";}\n\n\n\n\n//" + count);
    EXPECT_EQ(written(scene_format::mtv, true),
              "#" + banner + "f 0.8 0.4 0.1 0.95 0.05 5 0 0\n\np 3" + reversed + "\n\n\n\n#" + count);
    EXPECT_THAT(written(scene_format::rayshade, false),
                HasSubstr("grid 33 25 1\napplysurf diffuse " + color + "\ntriangle" + reversed + "end\n"));
    // The bounding planes stand off by 0.01 for the x extent of 1 and 0.02 for the y extent of 2.
    // The triangle has no depth, yet z gets 0.01 on either side, so the box is never flat.
    EXPECT_THAT(
        written(scene_format::dkb, true),
        HasSubstr(
            "> END_TRIANGLE \n  COLOR  F_Dflt  END_OBJECT\n BOUNDED_BY\n  INTERSECTION\n"
            "   PLANE <-1.0  0.0  0.0 >  0.010 END_PLANE\n   PLANE < 1.0  0.0  0.0 >  1.010 END_PLANE\n"
            "   PLANE < 0.0 -1.0  0.0 >  1.020 END_PLANE\n   PLANE < 0.0  1.0  0.0 >  1.020 END_PLANE\n"
            "   PLANE < 0.0  0.0 -1.0 > -0.490 END_PLANE\n   PLANE < 0.0  0.0  1.0 >  0.510 END_PLANE\n"));
    // A 3DFACE has four corners, so the third is written twice, under 12 and under 13.
    EXPECT_THAT(
        written(scene_format::dxf, false),
        EndsWith("3DFACE\n  8\nFRACTAL\n 62\n255\n 10\n0\n 20\n-1\n 30\n0.5\n 11\n1\n 21\n0\n 31\n0.5\n"
                 " 12\n0\n 22\n1\n 32\n0.5\n 13\n0\n 23\n1\n 33\n0.5\n  0\nENDSEC\n  0\nEOF\n"));
}

} // namespace
} // namespace varquin
