/*
 * Saves the settings of a test program as a text entry in a parameter file, loads such entries
 * into other programs and compares text, pictures, palettes and messages. The usual path builds a
 * test_program from an option string, writes an entry to x.par through the fixture, and hands the
 * text to load_parameter_entry in a second program that starts from other settings. Further tests
 * draw the sample entries, write palettes as text directly, and feed entry_list hand-made file
 * contents. Host messages are part of the result, so several tests require that none appear.
 */
#include "base/file_names.h"
#include "explorer/entry_list.h"
#include "explorer/parameter_entries.h"
#include "explorer/save_image.h"
#include "fractals/type_table.h"
#include "params/colors_text.h"
#include "support/full_disk.h"
#include "support/harness.h"

#include <fmt/core.h>

#include <random>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct parameter_entries : testing::Test {
    scratch_directory scratch;

    // Writes one entry and returns the whole file. The default entry records no palette, so its
    // text has no colors line; tests of palettes pass their own new_entry.
    static std::string saved(test_program& program,
                             new_entry entry = {"x.par", "t", {}, palette_record::none}) {
        // Saving appends to a file that exists, so a leftover from an earlier call would come back
        // in front of the new entry. Removing a missing file is no error.
        std::filesystem::remove(entry.file_name);
        EXPECT_TRUE(write_parameter_entry(program.state, entry));
        return text_of(entry.file_name);
    }

    // The options of the entry, on one line.
    static std::string options_saved_for(std::string_view options) {
        test_program program(options);
        std::string text = saved(program);
        // Each pass turns a line break and its two-space indent into one space, until none is
        // left. The closing brace line is joined too, so expected texts can end in " }".
        for (std::size_t at; (at = text.find("\n  ")) != std::string::npos;)
            text.replace(at, 3, " ");
        return text;
    }
};

TEST_F(parameter_entries, the_default_image_is_three_lines_and_later_entries_are_appended) {
    test_program program;
    program.draw();
    const std::string options = "  reset=1822 type=mandel corners=-2.5/1.5/-1.5/1.5 float=y";
    EXPECT_EQ(saved(program), "t                  {\n" + options + "\n  }\n");

    // The \x1a is an end-of-file mark. The expected text shows that it gives way to a line break,
    // so that the new entry does not land behind it.
    write_text("x.par", "a { }\x1a");
    // The two empty comments leave no line, and "three" is aligned under "one". The map is
    // recorded as @sea.map, without its directory.
    write_parameter_entry(
        program.state,
        {"x.par", "spiral", {"one", "", "three", ""}, palette_record::map_reference, "/maps/sea.map"});
    EXPECT_EQ(text_of("x.par"), "a { }\nspiral             { ; one\n                     ; three\n" +
                                    options + "\n  colors=@sea.map\n  }\n");
    EXPECT_EQ(program.user.messages.back(),
              "Parameters saved in the parameter file\n\n\"x.par\"\n\nas an entry named \"spiral\"");
}

TEST_F(parameter_entries, an_entry_gives_the_same_picture_in_another_run) {
    write_text("t.frm", "m { z=pixel: z=fn1(z)*p1+fn2(pixel), |z|<=9 }");
    write_text("t.l", "k {\nangle 6\naxiom f\nf=f+f--f+f\n}");
    // The rows vary types, number formats and drawing options. In the corners row near 1 the view
    // is 3e-10 high, so nine significant digits would round both y limits to 1 and lose the
    // picture.
    for (const char* options : {
             "type=julia params=0/0",
             "type=julia params=-0.7436438870371/0.1318259042053 maxiter=900",
             "float=no corners=-0.75/-0.74/0.11/0.1175 maxiter=300",
             "corners=1.5e-10/5.5e-10/0.99999999985/1.00000000015 maxiter=500",
             "corners=-2/1/-1.2/1.3/-1.5/-1.4 passes=b inside=bof60 outside=summ fillcolor=3",
             "center-mag=-0.75/0.125/64 maxiter=500 logmap=2",
             "center-mag=-0.5/0.25/2 passes=t initorbit=0.1/0.2 bailout=90 decomp=64 periodicity=-1",
             "invert=0.33333333333/0.123456789/0 biomorph=3 symmetry=yaxis",
             "potential=255/512.25/100/16bit inside=0",
             "distest=1/40 ranges=3/-2/20/50 inside=epsiloncross viewwindows=1.25/0.8/no/0/0",
             "type=julia params=-0.12/0.74 finattract=y logmap=old",
             "type=formula formulafile=t.frm formulaname=m function=sqr/conj params=1/0.1",
             "type=ifs ifsfile=varquin.ifs ifs=Tetrahedron rotation=20/40/10",
             "type=lambdafn function=cosh",
             "corners=-0.7512345678901/-0.7412345678901/0.1123456789012/0.1198456789012 maxiter=2000",
             "type=popcornjul",
             "type=bifmay",
             "type=sierpinski",
             "type=lsystem lfile=t.l lname=k params=3",
         }) {
        test_program original(options, small_canvas);
        const picture drawn = original.draw();
        const std::string entry = saved(original);

        // These starting values differ from the ones being loaded, so a setting that the entry
        // fails to carry shows up as a different picture.
        test_program later("type=lambda maxiter=9 inside=7 float=no", small_canvas);
        load_parameter_entry(later.state, entry);
        EXPECT_EQ(later.draw(), drawn) << entry;
        // Two blank pictures would also be equal, so the original must have at least two colours
        // for the comparison to mean anything.
        EXPECT_GT(drawn.colors().size(), 1) << options;
        EXPECT_THAT(later.user.messages, IsEmpty()) << entry;
    }
}

TEST_F(parameter_entries, every_type_is_saved_under_a_name_that_loads) {
    for (const fractal_type_row& row : fractal_type_table) {
        test_program program("", small_canvas);
        // The field is assigned directly rather than through a type= option, so no other setting
        // is adapted to the type before saving.
        program.state.settings.iteration.fractal_type = row.type;
        const std::string entry = saved(program);
        // A successful save reports itself in a message, which would otherwise fail the check that
        // loading is silent.
        program.user.messages.clear();
        load_parameter_entry(program.state, entry);
        EXPECT_THAT(program.user.messages, IsEmpty()) << entry;
        EXPECT_EQ(program.state.settings.iteration.params, type_params{}) << entry;
    }
}

TEST_F(parameter_entries, options_are_written_when_they_matter) {
    // The (3D) mark decides which options are saved: "deep" gets rotation, perspective and
    // xyshift, while "flat" goes straight from float to cyclerange.
    write_text("t.ifs", "flat {\n1 }\ndeep (3D) {\n1 }");
    // The formula uses fn2 but not fn1, yet both functions are written (sin/sqr), because the list
    // is positional.
    write_text("t.frm", "m { fn2(z) }");
    // The expected pieces end in a space or the closing brace, so a longer number or an extra
    // option cannot match by accident. In the first row 0.123456789 is shortened to 0.12345679,
    // and 1.23456789 to 1.234568.
    const std::pair<std::string, std::string> cases[] = {
        {"corners=0.123456789/0.623456789/1.23456789/3", "corners=0.12345679/0.62345679/1.234568/3 "},
        {"type=julibrot julibroteyes=0 3dmode=lefteye", " julibroteyes=0 3dmode=lefteye "},
        {"type=formula formulafile=./t.frm formulaname=m",
         " formulafile=t.frm formulaname=m function=sin/sqr "},
        {"type=lorenz3d sphere=y rotation=1/2/3", " rotation=1/2/3 perspective=0 xyshift=0/0 }"},
        {"type=ifs ifsfile=t.ifs ifs=deep stereo=2", " rotation=60/30/0 perspective=0 xyshift=0/0 stereo=2 "},
        {"type=ifs ifsfile=t.ifs ifs=flat cyclerange=2/9", " float=y cyclerange=2/9 }"},
        {"3d=yes filename=/a/b.gif filltype=5 ambient=0",
         "{ 3d=yes filename=b.gif scalexyz=90/90 roughness=30 waterline=0 filltype=5 lightsource=1/-1/1 "
         "ambient=0 "
         "rotation=60/30/0 perspective=0 xyshift=0/0 }"},
        {"3d=yes sphere=y latitude=1/2 longitude=3/4 radius=5",
         "{ 3d=yes sphere=y latitude=1/2 longitude=3/4 radius=5 scalexyz=2/5 roughness=30 waterline=0 "
         "ambient=20 "
         "perspective=0 xyshift=0/0 }"},
    };
    for (const auto& [options, expected] : cases)
        EXPECT_THAT(options_saved_for(options), HasSubstr(expected));
}

TEST_F(parameter_entries, centre_and_magnification_are_written_only_where_they_keep_the_view) {
    // The digits written grow with the magnification: -0.5 suffices at 2, but at 1e5 the centre
    // has twelve decimals. The last view is 4 wide and 3.03 high instead of the default 4 by 3, so
    // it is saved as corners although center-mag is given.
    const std::pair<std::string, std::string> cases[] = {
        {"center-mag=-0.5/0.25/2", "center-mag=-0.5/0.25/2 "},
        {"center-mag=-1.5/0.25/1e5", "center-mag=-1.500000000000"},
        {"center-mag=-12.34564/0.25/200", "corners=-12.352306"},
        {"corners=0/4/0/3.03 center-mag", "corners=0/4/0/3.03 "},
    };
    for (const auto& [options, expected] : cases) {
        test_program program(options, small_canvas);
        program.draw();
        EXPECT_THAT(saved(program), HasSubstr(expected));
    }
}

TEST_F(parameter_entries, a_failed_save_leaves_the_file_as_it_was) {
    test_program program;
    EXPECT_FALSE(write_parameter_entry(program.state, {"nowhere/x.par", "t"}));

    write_text("x.par", "a { }\n");
    {
        // The inner block limits the lifetime of the full disk to this one save.
        const full_disk disk(100);
        EXPECT_FALSE(write_parameter_entry(program.state, {"x.par", "t"}));
    }
    // The earlier entry has to survive a write that fails midway, so a save must not truncate the
    // file before the new contents are complete.
    EXPECT_EQ(text_of("x.par"), "a { }\n");
    EXPECT_THAT(program.user.messages,
                ElementsAre("Can't open command file nowhere/x.par.", "Error Writing to disk (Disk full?)"));
}

TEST_F(parameter_entries, palettes_come_back_within_a_step_in_lines_of_at_most_75) {
    color_table cliff;
    // One bright entry followed by 255 equal dark ones gives a single abrupt step, which must not
    // be smoothed into a ramp.
    cliff.fill({63, 63, 63});
    cliff[0] = {252, 252, 252};
    color_table bent; // ramps of many slopes, each starting from black
    // The fixed seed yields the same palette on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int i = 0, start = 0; i < 256; ++i) {
        start = random() % 20 == 0 ? i : start;
        // A slope counts thirds of a level per entry. A ramp starting at 20 has red slope 9, green
        // 6 and blue 2, so three entries later it is at 9, 6 and 2. The cast keeps the low eight
        // bits: slope 10 wraps to 0 after 77 entries (770 / 3 = 256).
        const auto part = [&](int slope) { return static_cast<std::uint8_t>((i - start) * slope / 3); };
        bent[i] = {part(start % 11), part(start % 7), part(2)};
    }
    for (const color_table& palette : {default_palette(), cliff, bent}) {
        test_program original;
        original.state.colors.palette = palette;
        const std::string entry = saved(original, {"x.par", "t"});
        // A run of 76 characters without a line break would mean a line longer than 75.
        EXPECT_THAT(entry, Not(testing::ContainsRegex("[^\n]{76}")));

        test_program later;
        load_parameter_entry(later.state, entry);
        for (int i = 0; i < 256; ++i) {
            // The text has fewer levels than a byte, so parts may differ by up to 7. ASSERT ends
            // the test at the first mismatch instead of reporting up to 768 of them.
            for (const auto part : {&rgb::red, &rgb::green, &rgb::blue})
                ASSERT_NEAR(later.state.colors.palette[i].*part, palette[i].*part, 7) << i << " in " << entry;
        }
    }
}

TEST_F(parameter_entries, every_sample_draws_without_complaint) {
    recording_host user;
    // value() throws when the file cannot be listed, so a missing sample file fails the test
    // instead of leaving nothing to draw.
    const auto samples = [&](const std::string& file) {
        return list_entries_to_load(resolve_file_path(file, scratch.path()), user).value();
    };
    std::vector<std::string> entries;
    // The images are in the file that the box of parameter files offers first.
    const entry_list images = samples(program_settings{}.command_file);
    for (const std::string& name : images.sorted_names())
        entries.emplace_back(*images.last_named(name));
    // A formula is no parameter entry, so each name is wrapped in a small entry that selects it.
    for (const std::string& name : samples("varquin.frm").sorted_names())
        entries.push_back("t { type=formula formulafile=varquin.frm formulaname=" + name + " }");

    for (const std::string& entry : entries) {
        // The smallest image keeps the time for drawing every sample short.
        test_program program("", min_image_size);
        load_parameter_entry(program.state, entry);
        EXPECT_GT(program.draw().colors().size(), 1) << entry.substr(0, 70);
        EXPECT_THAT(program.user.messages, IsEmpty()) << entry.substr(0, 70);
    }
}

TEST(colors_text, ramps_from_black_are_written_as_runs) {
    color_table ramp;
    for (std::uint8_t level = 0; rgb & color : ramp) {
        color = {level, level, level};
        // The increment after the last colour wraps from 255 to 0, which is harmless because the
        // loop has ended.
        ++level;
    }
    // The number in angle brackets counts the colours between the written ends: 1 + 254 + 1 = 256.
    EXPECT_EQ(format_colors_value(ramp), "000<254>zzz");
    const rgb greys[] = {ramp[0], ramp[64], ramp[128], ramp[192], ramp[252]};
    // The steps are 64, 64, 64 and then 60, so the run stops at 192 (k), with two colours left
    // out, and 252 (z) is written separately.
    EXPECT_EQ(format_colors_value(greys), "000<2>kkkzzz");
}

TEST_F(parameter_entries, loading_shows_a_new_palette_and_refuses_start_up_options) {
    write_text("red.map", "200 0 0\n");
    test_program program("maxiter=50");
    program.draw();
    const int stores = program.user.palette_stores;
    load_parameter_entry(program.state, "t { map=red batch=yes }");
    EXPECT_GT(program.user.palette_stores, stores);
    // The entry does not mention maxiter, so loading puts back the default 127 instead of keeping
    // the 50 given at the start.
    EXPECT_EQ(program.state.settings.iteration.maxiter, 127);
    EXPECT_EQ(program.status(), image_status::parameters_changed);
    EXPECT_THAT(program.user.messages, ElementsAre(HasSubstr("batch=yes")));
}

TEST_F(parameter_entries, a_3d_entry_takes_up_its_image_file_or_asks_for_one) {
    test_program program("type=julia", small_canvas);
    program.draw();
    save_image(program.state, "hills.gif");
    // This is a copy, whereas settings below is a reference that follows what each load changes.
    const view_corners drawn_view = program.state.settings.view;
    const user_settings& settings = program.state.settings;

    EXPECT_EQ(load_parameter_entry(program.state, "t { 3d=yes filename=hills.gif roughness=7 }"),
              loaded_entry::ready);
    EXPECT_EQ(settings.view, drawn_view);
    EXPECT_TRUE(settings.source.image_3d_mode);
    EXPECT_EQ(settings.three_d.roughness, 7);
    // A missing file name and a name without a file lead to the same request.
    for (const char* entry : {"t { 3d=yes }", "t { 3d=yes filename=gone.gif }"})
        EXPECT_EQ(load_parameter_entry(program.state, entry), loaded_entry::needs_image_file);
}

TEST(entry_list, lists_the_closed_entries_sorted_in_any_case) {
    recording_host user;
    const std::string long_name(40, 'x');
    // Several pieces must stay off the list: the ;b comment line, the COMMENT block, "late" with
    // its brace on the next line, "open" cut off by the \x1a, and everything after that mark.
    // Names end at a space or parenthesis and are cut to 40 characters.
    const entry_list list("Gamma {1}\n;b {y}\nCOMMENT {z}\nbeta d {w}\nlate\n{ }\nAlpha(XAXIS) {}\n" +
                              long_name + "yz {}\nGamma {2}\nopen {\n\x1a}\nhidden {}",
                          user);
    // Plain byte order would put "Gamma" before "beta". Duplicates are listed twice.
    EXPECT_THAT(list.sorted_names(), ElementsAre("Alpha", "beta", "Gamma", "Gamma", long_name));
    EXPECT_TRUE(list.last_named("Gamma").value().starts_with("Gamma {2}"));
    EXPECT_TRUE(list.first_in_any_case("gamma").value().starts_with("Gamma {1}"));
    EXPECT_THAT(user.messages, IsEmpty());

    std::string many;
    // 201 is one more than the limit. The doubled braces are how fmt writes a literal {}.
    for (int i = 0; i < 201; ++i)
        many += fmt::format("e{} {{}}\n", i);
    EXPECT_EQ(entry_list(many, user).sorted_names().size(), 200);
    EXPECT_THAT(user.messages, ElementsAre("Too many entries in file, first 200 used"));
}

} // namespace
} // namespace varquin
