/*
 * Saves pictures as GIF files and checks the bytes, what giflib reads from them, and what a second
 * test program gets when it loads them. A record at the end of the file carries the settings, so
 * the usual path is to draw in one program, save, load into another that starts from different
 * settings, and compare pictures, settings and status. Unfinished images must either resume or be
 * marked as unable to. The last tests interrupt saves or make them fail, and check which file is
 * left in the scratch directory.
 */
#include "explorer/image_info.h"
#include "explorer/load_image.h"
#include "explorer/save_image.h"
#include "explorer/zoom.h"
#include "support/full_disk.h"
#include "support/gif_judge.h"

namespace varquin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct saving : testing::Test {
    scratch_directory scratch;
};

// The callback accepts whatever extent it is offered, so an image may differ in size from the
// canvas of the program that loads it.
void load(test_program& program, const std::string& name) {
    load_image(program.state, name, [](extent) { return true; });
}

template <class Number>
Number number_at(std::string_view data, std::size_t offset) {
    // An offset beyond the data makes substr throw, so a truncated record fails the test instead
    // of being read out of bounds.
    return byte_reader(bytes_of(data.substr(offset))).read<Number>();
}

// The record ends the file, in sub-blocks of 255 and 247 bytes.
std::string record_of(const std::string& file) {
    // Counted from the end, 505 is 255 data bytes, the length byte of the second sub-block, 247
    // data bytes, the zero that closes the extension and the GIF trailer. The two pieces join to
    // 502 bytes without the length byte between them.
    return file.substr(file.size() - 505, 255) + file.substr(file.size() - 249, 247);
}

TEST_F(saving, the_file_is_a_gif_of_the_picture_that_ends_with_the_record) {
    test_program program("passes=b periodicity=3 rseed=70000");
    const picture drawn = program.draw();
    ASSERT_TRUE(save_image(program.state, "a.gif"));
    EXPECT_THAT(program.user.messages, ElementsAre(" File saved as a.gif "));
    // Saving shows its progress on the screen, so the picture has to be restored afterwards.
    EXPECT_EQ(program.shown(), drawn);

    const judged_gif judged = read_with_giflib("a.gif");
    EXPECT_THAT(judged.images, ElementsAre(drawn));
    EXPECT_THAT(judged.palette, testing::ElementsAreArray(default_palette()));
    const std::string file = text_of("a.gif");
    // The length 13 is given because the text contains a zero byte. Sizes are little-endian: 80 02
    // is 640 and e0 01 is 480. The last byte is the pixel aspect, (0x31 + 15) / 64 = 1.
    EXPECT_EQ(file.substr(0, 13), std::string("GIF89a\x80\x02\xe0\x01\xd7\x00\x31", 13));
    // 520 is the 505 bytes counted in record_of plus 15 before them: two bytes of introducer and
    // label, a length byte, the 11-character identifier and the length byte of the first
    // sub-block.
    EXPECT_THAT(file.substr(file.size() - 520), StartsWith("!\xff\013quilvern001\377Fractal"));

    const std::string record = record_of(file);
    // The first element must stay spelled as std::pair, since the type of the braced ones after it
    // is deduced from it. The seed 70000 does not fit in 16 bits, so 70000 - 65536 = 4464 is
    // expected at offset 98.
    for (const auto& [offset, value] :
         {std::pair(8, 127), {10, 4},    {68, 19},     {70, 640}, {76, 9},     {98, 70000 - 65536},
          {124, 999},        {128, 60},  {158, 20},    {182, -1}, {200, 'b'},  {202, 4},
          {204, 519},        {210, '1'}, {218, 0x600}, {240, 3},  {250, 1822}, {266, 255},
          {286, -1},         {320, 128}, {346, 1},     {500, 0}})
        EXPECT_EQ(number_at<std::int16_t>(record, offset), value) << offset;
    EXPECT_EQ(number_at<double>(record, 12), -2.5);
    EXPECT_EQ(number_at<float>(record, 244), 0.75F);
    EXPECT_EQ(number_at<float>(record, 342), 2.5F);
}

TEST_F(saving, another_run_gets_the_same_picture_and_settings_and_calculates_it_again) {
    // The first row uses 40000 and 35000, which are above the largest signed 16-bit number, 32767,
    // but within what the file holds, so they must come back unchanged.
    for (const char* options :
         {"type=julia params=0.3000001234/0.6 maxiter=40000 bailout=30000 ranges=0/-4/10/20/35000",
          "float=no passes=t fillcolor=3 symmetry=xaxis inside=7 logmap=7",
          "corners=-2/1/-1/1/-1.75/-1.25 invert=0.5/0.25/1 biomorph=3 decomp=16/8 outside=real finattract=y",
          "initorbit=0.125/-0.25 potential=200/300/64 function=tan/zero/flip/log periodicity=-2 "
          "cyclerange=5/90 miim=depth/right",
          "distest=40/20 julibrotfromto=0.1/0.2/0.3/0.4 julibrot3d=9/1/2/3/4/5 3dmode=red-blue "
          "params=0/0/0.1/0.2/3/4/5/6/7/8 release=1700"}) {
        test_program first(options, small_canvas);
        // A changed colour distinguishes the palette that was loaded from the default one.
        first.state.colors.palette[7] = {1, 2, 3};
        const picture drawn = first.draw();
        save_image(first.state, "a.gif");

        // The second program starts with another type, ranges and inversion, so anything the load
        // leaves behind shows up in the comparisons below.
        test_program second("type=lambda maxiter=9 ranges=3 invert=2");
        load(second, "a");
        const user_settings& saved = first.state.settings;
        const user_settings& loaded = second.state.settings;
        SCOPED_TRACE(options);
        EXPECT_EQ(second.shown(), drawn);
        EXPECT_EQ(second.state.colors.saved_palette, first.state.colors.palette);
        // Comparing whole groups through std::tie also covers fields added to them later, provided
        // their own comparison includes them.
        EXPECT_EQ(std::tie(loaded.view, loaded.iteration, loaded.coloring, loaded.julibrot, loaded.cycling),
                  std::tie(saved.view, saved.iteration, saved.coloring, saved.julibrot, saved.cycling));
        EXPECT_EQ(loaded.options.release, saved.options.release);
        EXPECT_EQ(loaded.options.miim_side, saved.options.miim_side);
        EXPECT_EQ(loaded.options.julibrot_3d_mode, saved.options.julibrot_3d_mode);
        EXPECT_EQ(second.status(), image_status::complete);

        save_image(second.state, "b.gif");
        // Comparing inside EXPECT_TRUE keeps the binary contents of both files out of the failure
        // message.
        EXPECT_TRUE(text_of("b.gif") == text_of("a.gif"));
        EXPECT_EQ(second.draw(), drawn);
    }
}

TEST_F(saving, an_interrupted_image_is_finished_by_another_run) {
    for (const char* options : {"passes=1", "passes=g float=no", "passes=t", "potential=255/200/100/16bit"}) {
        const std::string view = std::string("maxiter=3000 periodicity=0 ") + options;
        test_program whole(view, small_canvas);
        whole.draw();
        test_program first(view, small_canvas);
        // The key comes after half the polls of a complete drawing, which leaves a real remainder
        // in every drawing mode without fixed numbers.
        first.draw_until_key(whole.user.polls / 2);
        save_image(first.state, "half.gif");

        test_program second;
        load(second, "half.gif");
        ASSERT_EQ(second.status(), image_status::resumable) << options;
        EXPECT_EQ(second.draw(), whole.shown()) << options;
        // Starting over would need about as many polls as the whole drawing, whereas resuming
        // needs about half. The count also includes the load, so one poll per row is allowed for
        // it.
        EXPECT_LT(second.user.polls - small_canvas.height, whole.user.polls * 0.9) << options;
    }
}

// The file holds the iteration limit and the bailout up to 65535 and the limits of ranges up to 65534. The
// rows that a later run adds would be made with what it holds.
TEST_F(saving, an_image_with_limits_beyond_the_file_is_saved_as_one_that_cannot_be_resumed) {
    struct limits {
        const char* options;
        int bailout; // which only the dialog or an entry can set so high
    };
    // Each pair holds the limits given and the same limits as the file can hold them. Ranges of
    // 70000 and 80000 both become 65534. A bailout of 0 is the value assigned when the row tests
    // something else.
    const std::pair<limits, limits> cases[] = {
        {{"maxiter=100000", 0}, {"maxiter=65535", 0}},
        {{"", 100000}, {"", 65535}},
        {{"passes=1 maxiter=65535 ranges=0/70000/80000", 0},
         {"passes=1 maxiter=65535 ranges=0/65534/65534", 0}},
    };
    for (const auto& [given, held] : cases) {
        SCOPED_TRACE(fmt::format("{} bailout={}", given.options, given.bailout));
        test_program whole(fmt::format("inside=maxiter {}", held.options), small_canvas);
        whole.state.settings.iteration.bailout = held.bailout;
        // This is the picture that a fresh drawing with the reduced limits gives, and the loaded
        // image has to reach it in the end.
        const picture at_file_limits = whole.draw();
        test_program first(fmt::format("inside=maxiter {}", given.options), small_canvas);
        first.state.settings.iteration.bailout = given.bailout;
        first.draw_until_key(5);
        ASSERT_EQ(first.status(), image_status::resumable);
        save_image(first.state, "half.gif");
        // The running program still has the full limits, so saving must not take away its own
        // ability to resume.
        EXPECT_EQ(first.status(), image_status::resumable);

        test_program second;
        load(second, "half.gif");
        EXPECT_EQ(second.status(), image_status::not_resumable);
        EXPECT_THAT(image_info_lines(second.state), Contains("Status: interrupted, non-resumable"));
        // This drawing is made for its message. The screen is cleared afterwards so that the next
        // one starts from nothing and uses the loaded limits throughout.
        second.draw();
        EXPECT_THAT(second.user.messages, Contains(HasSubstr("cannot be resumed")));
        clear_screen(second.state);
        EXPECT_EQ(second.draw(), at_file_limits);
    }
}

TEST_F(saving, a_loaded_image_is_panned_like_a_calculated_one) {
    test_program first("passes=1", small_canvas);
    first.draw();
    save_image(first.state, "a.gif");
    test_program second("type=julia");
    load(second, "a.gif");
    // Both programs go through the same steps, so any state that the load fails to set up makes
    // the pictures differ.
    for (test_program* program : {&first, &second}) {
        ASSERT_TRUE(can_pan(program->state));
        pan_zoom_box(program->state);
        press_on_canvas(program->state, {80, 60});
        // The drag moves 20 pixels to the right. With a view 4 wide on 160 pixels that is about
        // 0.5, which takes xmin from -2.5 to about -2, well above the -2.4 checked below.
        program->state.zoom.drag({100, 70});
        program->state.zoom.release({100, 70}, 0.75F);
        program->draw();
    }
    EXPECT_GT(second.state.settings.view.corner_xmin, -2.4);
    EXPECT_EQ(second.shown(), first.shown());
    EXPECT_EQ(second.state.history.stored(), 2);
}

TEST_F(saving, the_name_of_a_definition_travels_with_the_image) {
    // The member pointers select which kind of definition is compared, which works because all
    // three members have the same type.
    for (const auto& [options, kind] : {std::pair("type=formula formulaname=Name", &user_settings::formula),
                                        {"type=ifs ifs=Name", &user_settings::ifs},
                                        {"type=lsystem lname=Name", &user_settings::lsystem}}) {
        test_program first(options, small_canvas);
        save_image(first.state, "a.gif");
        // An image without a definition name has 519 here, so the name adds 56. The main record
        // still ends the file, as record_of requires.
        EXPECT_EQ(number_at<std::int32_t>(record_of(text_of("a.gif")), 204), 575);
        test_program second;
        load(second, "a.gif");
        EXPECT_EQ((second.state.settings.*kind).name, "Name") << options;
    }
}

TEST_F(saving, sixteen_bit_values_double_the_width_only_of_their_own_image) {
    test_program program("potential=255/200/100/16bit", small_canvas);
    const picture drawn = program.draw();
    EXPECT_EQ(image_save_name(program.state, "./p"), "./p.pot");
    save_image(program.state, "p.pot");
    const picture stored = read_with_giflib("p.pot").images.at(0);
    // The stored image is twice as wide as the 160-pixel canvas, while its height stays 120.
    ASSERT_EQ(stored.size, (extent{320, 120}));

    test_program second;
    load(second, "p.pot");
    EXPECT_EQ(second.shown(), drawn);
    for (int x = 0; x < 160; ++x) {
        // The left half holds the high bytes and the right half the low ones. A value of 4660 is
        // stored as 18 at x and 52 at 160 + x, since 18 * 256 + 52 = 4660.
        EXPECT_EQ(stored(x, 30) << 8 | stored(160 + x, 30), program.state.canvas.get_value(x, 30));
        EXPECT_EQ(second.state.canvas.get_value(x, 30), program.state.canvas.get_value(x, 30));
    }

    // Loading has taken over the 16-bit setting. After a reset the name must end in .gif again and
    // the width return to normal.
    second.set("reset");
    second.draw();
    EXPECT_EQ(image_save_name(second.state, "p"), "p.gif");
    save_image(second.state, "p.gif");
    EXPECT_EQ(read_with_giflib("p.gif").screen, small_canvas);
}

TEST_F(saving, the_old_format_two_colours_and_a_view_window_shape_the_file) {
    test_program old("gif87a=yes potential=255/200/100/16bit", small_canvas);
    old.draw();
    save_image(old.state, "old.gif");
    // The older format has the same layout, 160 by 120 here, but its last header byte stays 0
    // instead of giving an aspect.
    EXPECT_EQ(text_of("old.gif").substr(0, 13), std::string("GIF87a\xa0\0\x78\0\xd7\0\0", 13));
    EXPECT_EQ(text_of("old.gif").find("quilvern"), std::string::npos);

    test_program mono("viewwindows=4/0.75/yes/200/100");
    adopt_colors(mono.state, 2);
    mono.state.colors.palette[1] = {9, 8, 7};
    const picture drawn = mono.draw();
    save_image(mono.state, "mono.gif");
    EXPECT_THAT(read_with_giflib("mono.gif").palette, ElementsAre(rgb{}, rgb{9, 8, 7}));
    EXPECT_THAT(read_with_giflib("mono.gif").images, ElementsAre(drawn));
    // The exact value is 0.6667 * 64 - 15 = 27.67, which rounds to 28.
    EXPECT_EQ(text_of("mono.gif")[12], 28); // (100 / 200) / 0.75 = (28 + 15) / 64
}

TEST_F(saving, a_key_leaves_the_choice_between_the_old_file_and_a_partial_one) {
    test_program program("", small_canvas);
    const picture drawn = program.draw();
    // Saves with a key waiting after 50 polls and one prepared answer to the question that
    // follows. The messages are cleared first so that each call can be checked alone. The save
    // counts as failed even when the partial file is kept.
    const auto interrupt_save = [&](const char* name, answer reply) {
        program.user.messages.clear();
        program.user.answers = {reply};
        program.user.press_after(50);
        EXPECT_FALSE(save_image(program.state, name));
        EXPECT_EQ(program.shown(), drawn);
    };
    bool showed_progress = false;
    // The callback runs on every poll and remembers whether the screen ever differed from the
    // picture. It refers to local variables, so they have to outlive the saves.
    program.user.on_poll = [&] { showed_progress |= program.shown() != drawn; };

    write_text("old.gif", "earlier");
    interrupt_save("old.gif", answer::cancel);
    EXPECT_THAT(program.user.messages, ElementsAre(HasSubstr("retain the original"), " *interrupted* save "));
    // No file of this name exists yet, so the question is about deleting the new one rather than
    // retaining an original.
    interrupt_save("new.gif", answer::cancel);
    EXPECT_THAT(program.user.messages.at(0), HasSubstr("delete the file"));
    EXPECT_EQ(text_of("old.gif"), "earlier");
    // After both cancelled saves neither new.gif nor a temporary file may remain.
    EXPECT_THAT(scratch.file_names(), ElementsAre("old.gif"));
    EXPECT_TRUE(showed_progress);

    interrupt_save("old.gif", answer::ok);
    test_program second("", small_canvas);
    load(second, "old.gif");
    picture top = drawn;
    // The key after 50 polls lets 50 rows through, so 50 * 160 = 8000 pixels are kept and the rest
    // has colour 0.
    std::fill(top.pixels.begin() + 50 * 160, top.pixels.end(), 0);
    EXPECT_EQ(second.shown(), top);
    // The rows missing from a partial save are not treated as work to resume, so the image loads
    // with changed parameters instead.
    EXPECT_EQ(second.status(), image_status::parameters_changed);
}

TEST_F(saving, a_write_error_is_reported_and_keeps_the_old_file) {
    test_program program("", small_canvas);
    program.draw();
    write_text("pic.gif", "earlier");

    {
        // The disk is full only within this block, so the next failure comes from the missing
        // directory alone.
        const full_disk disk(1000);
        EXPECT_FALSE(save_image(program.state, "pic.gif"));
    }
    EXPECT_FALSE(save_image(program.state, "nowhere/pic.gif"));
    EXPECT_THAT(program.user.messages,
                ElementsAre(StartsWith("Error Writing to disk"), "Can't create nowhere/pic.gif"));
    EXPECT_EQ(text_of("pic.gif"), "earlier");
    // The failed write must also remove whatever it had begun under another name.
    EXPECT_THAT(scratch.file_names(), ElementsAre("pic.gif"));
}

} // namespace
} // namespace varquin
