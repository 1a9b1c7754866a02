/*
 * Checks loading of images, with and without the record of settings that the program stores in
 * them. Most tests build such a record by hand, wrap it into a GIF written by giflib, load it and
 * look at the settings, the picture and the messages. They cover records of older versions, values
 * out of range, files that are refused, and loads that end early. The last test loads cut and
 * damaged copies of a file that the program saved itself.
 */
#include "explorer/load_image.h"
#include "explorer/save_image.h"
#include "explorer/zoom.h"
#include "support/gif_judge.h"

#include <random>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr extent tiny_canvas{80, 60};

// A record of zeros with an upright view, whose fields are set by their offsets.
class hand_made_record {
public:
    // The iteration limit of 100 at offset 8 tells later tests whether a record was taken over.
    // The width and height have to agree with the tiny canvas that write_file draws.
    hand_made_record(int version, int type) {
        word(8, 100).word(10, type).word(70, 80).word(72, 60).word(76, version).word(124, 999);
        put(12, -2.0).put(20, 2.0).put(28, -1.5).put(36, 1.5);
    }

    // Overwrites as many bytes as the type of the value has, so the literal decides the width:
    // 0.1F fills four bytes and 0.7 eight. A field has to end within the 502 bytes, or the record
    // would grow.
    template <class Number>
    hand_made_record& put(std::size_t offset, Number value) {
        bytes stored;
        append_number(stored, value);
        data_.replace(offset, stored.size(), as_text(stored));
        return *this;
    }

    hand_made_record& word(std::size_t offset, int value) { return put(offset, static_cast<short>(value)); }
    const std::string& data() const { return data_; }

    // A GIF application extension: a head of 3 bytes, a name of 11, and data in blocks of at most
    // 255 bytes, each after its length. The 502 bytes split into 255 and 247, and a zero ends the
    // list, which makes 3 + 11 + 256 + 248 + 1 = 519 bytes.
    std::string as_block() const {
        return "!\xff\013quilvern001\xff" + data_.substr(0, 255) + '\xf7' + data_.substr(255) + '\0';
    }

private:
    std::string data_ = "Fractal" + std::string(495, '\0');
};

struct loading : testing::Test {
    scratch_directory scratch;
    test_program program{"", tiny_canvas};
    explorer& state = program.state;
    const iteration_settings& iteration = state.settings.iteration;
    const coloring_settings& coloring = state.settings.coloring;
    std::vector<extent> window_requests;

    // Agrees to whatever window size is asked for and notes it for the test.
    void load(const std::string& name) {
        load_image(state, name, [&](extent size) {
            window_requests.push_back(size);
            return true;
        });
    }

    // The last byte of a GIF is its trailer, so the blocks go in just before it, where a reader
    // still looks for them.
    void write_file(const std::string& blocks, const std::string& after_trailer = "") {
        write_with_giflib("a.gif", noise(tiny_canvas), grey_ramp());
        std::string file = text_of("a.gif");
        write_text("a.gif", file.insert(file.size() - 1, blocks) + after_trailer);
    }

    void load(const hand_made_record& record) {
        write_file(record.as_block());
        load("a.gif");
        // Whatever the record holds, the pixels have to arrive unchanged.
        EXPECT_EQ(program.shown(), noise(tiny_canvas));
    }
};

TEST_F(loading, a_gif_of_another_program_is_shown_in_its_colours_and_cannot_be_zoomed) {
    program.set("viewwindows=2 invert=1 ranges=5");
    write_with_giflib("plain.fra", noise({320, 200}, 16), grey_ramp(16));
    // The name is given without its extension; the later message shows that plain.fra was found.
    load("plain");
    EXPECT_THAT(program.user.messages,
                ElementsAre(HasSubstr("Window size =   80 x   60\nImage size  =  320 x  200")));
    EXPECT_EQ(program.shown(), noise({320, 200}, 16));
    EXPECT_EQ(state.colors.palette[0], (rgb{255, 255, 255}));
    // The file has 16 colours, so entry 16 is the first that keeps its default.
    EXPECT_EQ(state.colors.palette[16], default_palette()[16]);
    EXPECT_EQ(program.user.palette_stores, 1);
    EXPECT_EQ(iteration.fractal_type, fractal_id::plasma);
    EXPECT_EQ(iteration.maxiter, 150);
    EXPECT_EQ(iteration.invert_radius, 0);
    EXPECT_TRUE(coloring.ranges.empty());
    EXPECT_FALSE(state.settings.window.view_window);
    EXPECT_EQ(state.history.stored(), 1);

    press_on_canvas(state, {10, 10});
    EXPECT_EQ(program.user.messages.back(),
              "The file \"plain.fra\" has\nno fractal info, and cannot be zoomed.");
}

TEST_F(loading, the_canvas_stays_within_its_limits_and_images_keep_their_offsets) {
    const picture tile = noise({1500, 10});
    for (const char* name : {"frmig_00.gif", "frmig_10.gif", "frmig_01.gif", "frmig_11.gif"})
        write_with_giflib(name, tile, grey_ramp());
    program.set("makemig=2/2");
    load("fractmig.gif");
    // The four tiles make an image of 3000 by 20. The width asked for stops at 2048, and the
    // height stays at the 60 of the window.
    EXPECT_THAT(window_requests, ElementsAre(extent{2048, 60}));
    const picture shown = program.shown();
    for (int x = 0; x < 2048; ++x)
        ASSERT_EQ(shown(x, 13), tile(x % 1500, 3)) << x;
    EXPECT_EQ(shown(0, 20), 0);
}

TEST_F(loading, two_colours_give_the_brightness_by_dithering) {
    adopt_colors(state, 2);
    program.set("dither=yes");
    // Starts above 1 so that the first share may be a full 1.0. The ramp runs from white to dark,
    // so each later index has to light fewer pixels.
    double previous_share = 1.01;
    for (const std::uint8_t index : {0, 105, 150, 255}) {
        write_with_giflib("grey.gif", {tiny_canvas, std::vector(80 * 60, index)}, grey_ramp());
        load("grey.gif");
        const picture shown = program.shown();
        EXPECT_EQ(shown.count(0) + shown.count(1), 80 * 60);
        EXPECT_LT(shown.count(1) / 4800.0, previous_share - 0.005) << int{index};
        previous_share = shown.count(1) / 4800.0;
    }
    EXPECT_THAT(program.user.messages.back(), HasSubstr("this image: 256\nColors allocated:     2\n"));
}

TEST_F(loading, old_type_numbers_become_types_and_functions) {
    for (const auto& [number, name, fn1] : {std::tuple(38, "lambdafn", fn_id::sin),
                                            {10, "*lambdafn", fn_id::exp},
                                            {35, "*mandelfn", fn_id::cosh},
                                            {39, "mandelfn", fn_id::cosxx},
                                            {32, "*bifurcation", fn_id::ident}}) {
        load(hand_made_record(3, number));
        EXPECT_EQ(state.type_row().name, name);
        EXPECT_EQ(iteration.fn_index[0], fn1);
        // Among these names the star marks the types that are calculated in floating point.
        EXPECT_EQ(iteration.float_flag, name[0] == '*');
    }
    load(hand_made_record(2, 31));
    EXPECT_EQ(iteration.fractal_type, fractal_id::julia_float);
    EXPECT_EQ(coloring.distest, 118);
    // The same number 38 gave lambdafn in version 3, so its meaning depends on the version of the
    // record.
    load(hand_made_record(4, 38));
    EXPECT_EQ(iteration.fractal_type, fractal_id::fn_z_plus_z);
}

TEST_F(loading, a_field_counts_only_from_its_version_on) {
    // Up to version 5 the release follows from the version. Later records state their own, which
    // is zero here.
    const int releases[] = {1100, 1100, 1200, 1300, 1400, 1410, 0, 0, 0, 0};
    for (int version = 0; version <= 9; ++version) {
        SCOPED_TRACE(version);
        // The nines stand out from the values in the record, so a 9 afterwards means that the
        // field was not read.
        program.set("reset inside=9 outside=9 fillcolor=9 distest=9/9 params=0/0/9/9/9 rotation=9/9/9");
        hand_made_record record(version, 100);
        record.put(78, 0.1F).word(104, 5).word(106, 2).word(120, 4).word(122, 30).word(128, 45).word(182, -2);
        record.put(184, -1.0).word(202, 4).word(212, 20).word(268, 50).put(270, 0.7).word(286, 6).put(354,
                                                                                                      8.0);
        load(record);

        EXPECT_EQ(state.settings.options.release, releases[version]);
        EXPECT_EQ(code_of(coloring.inside), version < 1 ? 9 : 5);
        // Versions 1 to 6 take the float at offset 78, and from 7 on the double at 270 replaces
        // it. Version 5 thus gives 0.1 and version 7 gives 0.7.
        EXPECT_EQ(iteration.params[2], version < 1 ? 9 : version < 7 ? 0.1 : 0.7);
        EXPECT_EQ(iteration.params[4], version < 9 ? 9 : 8);
        EXPECT_EQ(state.settings.three_d.x_rotation, version >= 2 && version <= 4 ? 45 : 9);
        EXPECT_EQ(code_of(coloring.outside), version < 3 ? 9 : -2);
        EXPECT_EQ(code_of(iteration.symmetry), version >= 3 && version < 9 ? 1000 : 999);
        // Older records have no third corner, so the view is upright and the corner lies at the
        // left edge, -2.
        EXPECT_EQ(state.settings.view.corner_x3rd, version < 4 ? -2 : -1);
        EXPECT_EQ(code_of(program.status()), version < 4 ? 0 : 4);
        EXPECT_EQ(coloring.logmap, version < 1 ? 0 : version < 5 ? -1 : 2);
        // The limit moved as well: versions 1 to 4 read 30 from offset 122, later ones 20 from
        // offset 212.
        EXPECT_EQ(iteration.bailout, version < 1 ? 0 : version < 5 ? 30 : 20);
        EXPECT_EQ(coloring.distest_width, version < 6 ? 71 : 50);
        EXPECT_EQ(coloring.fillcolor, version < 8 ? 9 : 6);
        EXPECT_EQ(iteration.fn_index[0], version < 9 ? fn_id::ident : fn_id::sin);
    }
}

TEST_F(loading, the_record_is_found_up_to_1080_bytes_before_the_end) {
    hand_made_record record(9, 4);
    // The length is given because the text contains zero bytes: 3 + 11 for head and name, 1 + 2
    // for the value 7, and 1 for the end.
    const std::string ranges("!\xff\013quilvern004\002\007\000\000", 18);
    const std::string unknown("!\xff\013quilvern077\001x\000", 17);
    // The combined size of the three blocks, 554 bytes, leads the reader back from the record to
    // the first of them. The unknown block has to be stepped over on the way.
    record.put(204, 519 + 18 + 17).put(354, 8.0);
    // The distance runs from the first byte of the record to the end of the file. The smallest is
    // 255 + 1 + 247 + 1 for the rest of the block and 1 for the trailer, which makes 505; zeros
    // after the trailer add the rest.
    for (const int distance : {505, 600, 1080, 1081}) {
        program.set("reset");
        write_file(unknown + ranges + record.as_block(), std::string(distance - 505, '\0'));
        load("a.gif");
        EXPECT_EQ(state.settings.source.lacks_fractal_info, distance > 1080);
        EXPECT_EQ(iteration.params[4], distance > 1080 ? 0 : 8);
        EXPECT_EQ(coloring.ranges, distance > 1080 ? std::vector<int>{} : std::vector{7});
    }
}

TEST_F(loading, impossible_values_take_their_defaults) {
    hand_made_record record(9, 4);
    // The first value puts 200 into both bytes of the word, far beyond the list of functions.
    record.word(218, 200 << 8 | 200).word(348, 9).word(352, -1).word(350, 99).word(202, 2).word(200, -1);
    load(record.put(44, std::nan("")).word(252, 1).word(262, 99).word(158, 0));
    EXPECT_EQ(iteration.fn_index[1], fn_id::sqr);
    EXPECT_EQ(iteration.passes, scan_mode::one_pass);
    EXPECT_EQ(iteration.params[0], 0);
    EXPECT_EQ(state.settings.options.julibrot_3d_mode, julibrot_mode::monocular);
    EXPECT_EQ(state.settings.options.miim_traversal, miim_order::breadth_first);
    EXPECT_EQ(state.settings.three_d.randomize, 7);
    EXPECT_EQ(state.settings.three_d.coarse, 3);
    EXPECT_EQ(program.status(), image_status::not_resumable);
}

TEST_F(loading, a_refusal_before_the_settings_are_taken_changes_nothing) {
    program.set("ranges=5 maxiter=77");
    const picture drawn = program.draw();
    write_text("text.gif", "no picture");
    load("text.gif");
    load("missing");
    write_file(hand_made_record(9, 161).as_block());
    // Answers the warning about the type number 161, so that file is given up before its settings
    // count.
    program.user.answers = {answer::cancel};
    load("a.gif");

    // One column wider than the canvas is enough to be refused as an overlay.
    write_with_giflib("large.gif", noise({81, 60}), grey_ramp());
    program.set("3d=overlay filename=large.gif");
    EXPECT_FALSE(restore_from_image(state));
    EXPECT_FALSE(state.settings.source.image_3d_mode);

    EXPECT_THAT(program.user.messages, ElementsAre("Sorry, text.gif isn't a file I can decode.",
                                                   "Sorry, missing.gif isn't a file I can decode.",
                                                   "Warning: a.gif has a bad fractal type; using 0",
                                                   "Can't overlay with a larger image"));
    EXPECT_EQ(iteration.maxiter, 77);
    EXPECT_EQ(coloring.ranges, std::vector{5});
    EXPECT_EQ(program.shown(), drawn);
}

TEST_F(loading, a_load_that_ends_early_keeps_the_settings_but_gives_no_finished_image) {
    const auto expect_unfinished = [&](const char* name, auto messages) {
        // Differs from the 100 in the record, so the 100 found after the load proves that the
        // settings were taken before it ended.
        program.set("maxiter=5");
        program.user.messages.clear();
        load(name);
        EXPECT_THAT(program.user.messages, messages);
        EXPECT_EQ(iteration.maxiter, 100);
        EXPECT_EQ(program.status(), image_status::parameters_changed);
        EXPECT_TRUE(state.zoom_disabled);
        EXPECT_EQ(state.history.stored(), 0);
    };
    const hand_made_record record = hand_made_record(9, 4).word(202, 4);
    write_file(record.as_block());
    program.user.press_after(10);
    expect_unfinished("a.gif", ElementsAre());

    // An 18-byte TGA header with P for a width of 80 and < for a height of 60, followed by the
    // record but no usable picture.
    write_text("a.tga", std::string(12, '\0') + std::string("P\0<\0\0\0", 6) + record.data());
    expect_unfinished("a.tga", ElementsAre("Sorry, a.tga isn't a file I can decode."));

    // The larger window no longer fits the file, which brings up the question that is then
    // cancelled.
    window_resized(state, small_canvas);
    program.user.answers = {answer::cancel};
    expect_unfinished("a.gif", ElementsAre(HasSubstr("Resize the window")));
    EXPECT_EQ(state.canvas.canvas_size(), small_canvas);
}

TEST_F(loading, a_file_for_the_transform_leaves_the_3d_settings_and_the_arithmetic_alone) {
    write_file(hand_made_record(9, 4).word(202, 4).word(252, 1).put(44, 0.5).as_block());
    program.set("3d=yes filename=a.gif rotation=1/2/3 stereo=2");
    // A copy to compare with, as the load works on the settings themselves.
    const three_d_settings three_d = state.settings.three_d;
    ASSERT_EQ(restore_from_image(state), tiny_canvas);
    EXPECT_EQ(state.settings.three_d, three_d);
    EXPECT_TRUE(iteration.float_flag);
    EXPECT_EQ(iteration.fractal_type, fractal_id::plasma);
    EXPECT_EQ(iteration.params[0], 0);

    program.user.press_after(10);
    // Marks the image as being drawn from its first row on, so the key that follows interrupts a
    // drawing already begun.
    const auto start_drawing = [&](const decoded_row&) {
        state.progress.calc_state = image_status::in_progress;
        return true;
    };
    push_image_history(state, [&] { return read_gif_image(state, start_drawing); });
    EXPECT_EQ(program.status(), image_status::not_resumable);
    EXPECT_EQ(state.colors.palette, default_palette());
}

// The sanitizers are the judges here.
TEST_F(loading, cut_and_spoilt_files_do_no_harm) {
    // A drawing stopped half way with ranges set gives the saved file more than a bare record, and
    // so more places to damage.
    program.set("verbose=no passes=1 maxiter=2000 periodicity=0 ranges=3/-2/9");
    program.draw_until_key(5);
    ASSERT_EQ(program.status(), image_status::resumable);
    save_image(state, "good.gif");
    const std::string good = text_of("good.gif");

    // Each shortened copy has to be refused with exactly one message, from the empty file on.
    for (std::size_t length = 0; length < good.size(); length += 7) {
        write_text("cut.gif", good.substr(0, length));
        program.user.messages.clear();
        load("cut.gif");
        ASSERT_THAT(program.user.messages, ElementsAre("Sorry, cut.gif isn't a file I can decode."))
            << length;
    }
    // The default seed makes the damage the same in each run, so a failure can be repeated.
    std::mt19937 random;
    for (int round = 0; round < 500; ++round) {
        std::string spoilt = good;
        // The first 781 bytes, 13 of header and 256 * 3 of colours, stay intact so that the damage
        // falls on the picture and the blocks after it.
        for (int i = 0; i < 12; ++i)
            spoilt[781 + random() % (good.size() - 781)] = static_cast<char>(random());
        write_text("spoilt.gif", spoilt);
        load("spoilt.gif");
    }
}

} // namespace
} // namespace varquin
