/*
 * Works through the dialogs that ask for a file and then for a named entry in it, as a user would,
 * and checks what they offer, write, refuse and load. The tests type into one box, press OK and go
 * on to the box that this opens, so their steps follow the order of the dialogs. Files are written
 * to a scratch directory that is also the current one, which lets a test use bare names and full
 * paths for the same file. Where the picture matters, the window is compared with one drawn
 * directly from equivalent options.
 */
#include "base/file_names.h"
#include "support/palettes.h"
#include "window/running_program.h"

#include <sstream>

namespace varquin {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct entry_dialogs : window_test {
    // Types into the text field of a selection box, and presses OK.
    static void reply(running_program& program, const std::string& box, const std::string& text) {
        program.type(box + ".Text", text);
        program.click(box + ".OK");
    }

    // For formula, ifs and lsystem the box of definition files comes up next, and the caller has
    // to answer it.
    static void choose_type(running_program& program, const std::string& name) {
        program.key("t");
        reply(program, "type_selection_dialog", name);
    }

    // Leaves the next dialog open for the caller: the one with the save options, or the refusal of
    // the name. It fits runs with verbose=no, as a verbose save can put a question after each of
    // the two replies.
    void name_new_entry(running_program& program, const std::string& name) const {
        program.key("b");
        reply(program, "save_par_fsb", scratch.path() / "x.par");
        reply(program, "command_selection_dialog", name);
    }
};

TEST_F(entry_dialogs, a_saved_entry_comes_back_in_another_run) {
    const std::string options = "type=julia params=-0.8/0.156 maxiter=200";
    {
        // This run ends with the block, so the second one can know the entry only from the file.
        running_program program(options + " verbose=no");
        name_new_entry(program, "swirl");
        program.type("comment_textfield_0", "first");
        program.click("record_color_no_toggle");
        program.click("save_parms_cancel_btn");
        EXPECT_THAT(scratch.file_names(), IsEmpty());

        // The comment and the colour choice are not entered again: the check below finds both kept
        // from the cancelled attempt.
        name_new_entry(program, "swirl");
        program.click("save_parms_done_btn");
        EXPECT_THAT(text_of("x.par"),
                    AllOf(StartsWith("swirl              { ; first\n"), Not(HasSubstr("colors"))));

        name_new_entry(program, "swirl");
        EXPECT_EQ(program.text("inform_dialog"), "Cannot replace existing \"swirl\".");
        program.click("inform_dialog.OK");
        name_new_entry(program, "two words");
        EXPECT_EQ(program.text("selection_error_dialog"), "Cannot use \"two words\" as an entry name.");
    }
    running_program program;
    program.choose("load_saved_par_btn");
    reply(program, "saved_cmd_fsb", scratch.path() / "x.par");
    program.click("command_selection_dialog.OK");
    program.key("d");
    const screenshot expected = in_colors(draw(options));
    EXPECT_TRUE(eventually([&] { return program.capture() == expected; }));
}

TEST_F(entry_dialogs, the_file_boxes_start_with_the_names_that_the_options_gave) {
    write_text("mine.par", "swirl { type=julia }\n");
    running_program program("savename=pic @mine.par/swirl");
    program.choose("load_saved_par_btn");
    // As the list of the user's own directory names it.
    EXPECT_EQ(program.text("saved_cmd_fsb.Text"), "mine.par");
    program.click("saved_cmd_fsb.OK");
    EXPECT_EQ(program.text("command_selection_dialog.ItemsList"), "swirl\n");
    program.click("command_selection_dialog.Cancel");
    program.key("d");
    program.key("s");
    EXPECT_EQ(program.text("save_image_fsb.Text"), "pic");
    // Sent to the server without naming a widget, so it lands wherever the keyboard focus is. The
    // result must be "other" and not "picother": the box has the focus, and typing replaces the
    // proposed name.
    program.server().type("other");
    program.settle();
    EXPECT_EQ(program.text("save_image_fsb.Text"), "other");

    std::filesystem::create_directory("far");
    std::filesystem::rename("mine.par", "far/mine.par");
    running_program elsewhere("parmfile=far/mine.par");
    elsewhere.choose("load_saved_par_btn");
    // Outside the user's own directory a bare name would not do, so the relative parmfile comes
    // back as a full path.
    EXPECT_EQ(elsewhere.text("saved_cmd_fsb.Text"), scratch.path() / "far/mine.par");
}

TEST_F(entry_dialogs, the_samples_are_offered_for_loading_and_the_users_own_directory_for_saving) {
    // The user's own directory is both the current and the home directory here.
    for (const std::string& fractdir : {std::string(), shipped_data_directory()}) {
        if (!fractdir.empty())
            setenv("VARQUINDIR", fractdir.c_str(), 1);
        running_program program("@quilvern.par/Seahorse");
        // Cleared as soon as the program has started, so that the variable does not reach later
        // tests.
        unsetenv("VARQUINDIR");
        program.choose("load_saved_par_btn");
        EXPECT_EQ(program.text("saved_cmd_fsb.Text"), "quilvern.par") << fractdir;
        program.click("saved_cmd_fsb.OK");
        EXPECT_THAT(program.text("command_selection_dialog.ItemsList"), HasSubstr("Seahorse\n")) << fractdir;
        program.click("command_selection_dialog.Cancel");

        program.key("b");
        // Although an entry of quilvern.par was just on offer, that file is not proposed for
        // saving; the box starts without a name, in the user's own directory.
        EXPECT_EQ(program.text("save_par_fsb.Text"), "") << fractdir;
        EXPECT_EQ(program.text("save_par_fsb.DirText"), scratch.path().string() + '/') << fractdir;
        program.click("save_par_fsb.Cancel");
        program.key("m");
        EXPECT_EQ(program.text("save_palette_fsb.DirText"), scratch.path().string() + '/') << fractdir;
    }
}

// What a box that loads lists in the user's own directory: their files of the kind and the shipped ones, each
// name once.
std::string own_and_shipped_files(const std::string& extension) {
    // The set drops a name found in both directories, such as ember.map, and puts the rest in the
    // byte order in which the box is expected to list them.
    std::set<std::string> names;
    for (const std::filesystem::path directory : {std::string("."), shipped_data_directory()})
        for (const auto& file : std::filesystem::directory_iterator(directory))
            if (file.path().extension() == extension)
                names.insert(file.path().filename());
    std::string list;
    for (const std::string& name : names)
        list += name + '\n';
    return list;
}

color_table colors_of_map(const std::string& path) {
    std::istringstream text(text_of(path));
    color_table colors{};
    for (rgb& color : colors) {
        // Read as int, since >> into a uint8_t would take a single character. A map that ends
        // early gives zeros for the rest: "0 0 90" alone yields one blue entry and then black.
        int red = 0, green = 0, blue = 0;
        text >> red >> green >> blue;
        color = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                 static_cast<std::uint8_t>(blue)};
    }
    return colors;
}

TEST_F(entry_dialogs, every_box_that_loads_lists_the_users_files_beside_the_shipped_ones) {
    // The files can be empty because only their names are listed. The name ember.map is shipped as
    // well and must appear once.
    for (const char* name :
         {"mine.map", "ember.map", "mine.par", "mine.gif", "mine.frm", "mine.ifs", "mine.l"})
        write_text(name, "");
    struct box_use {
        std::function<void(running_program&)> open;
        std::string box;
        std::string extension;
    };
    const auto key = [](const char* chord) {
        return [chord](running_program& program) { program.key(chord); };
    };
    const auto type = [](const char* name) {
        return [name](running_program& program) { choose_type(program, name); };
    };
    const box_use uses[] = {{key("l"), "load_map_fsb", ".map"},
                            {key("Shift+2"), "saved_cmd_fsb", ".par"},
                            {key("r"), "load_image_fsb", ".gif"},
                            {key("3"), "load_transform_fsb", ".gif"},
                            {type("formula"), "formula_file_fsb", ".frm"},
                            {type("ifs"), "ifs_file_fsb", ".ifs"},
                            {type("lsystem"), "lsystem_file_fsb", ".l"}};
    running_program program;
    for (const box_use& use : uses) {
        use.open(program);
        EXPECT_EQ(program.text(use.box + ".ItemsList"), own_and_shipped_files(use.extension)) << use.box;
        program.close_window(use.box);
    }
}

TEST_F(entry_dialogs, a_name_chosen_in_a_box_that_loads_opens_the_users_file_else_the_shipped_one) {
    const auto palette = [](running_program& program) {
        return program.ask([](const explorer& state) { return state.colors.palette; });
    };
    const auto load_map = [](running_program& program, const std::string& name) {
        program.key("l");
        reply(program, "load_map_fsb", name);
    };
    running_program program;
    load_map(program, "dusk.map");
    EXPECT_EQ(palette(program), colors_of_map(shipped_data_directory() + "/dusk.map"));

    // Saved in the same run, it hides the shipped map of that name from then on.
    program.key("m");
    // The palette is still that of dusk.map, so the user's ember.map gets those colours.
    reply(program, "save_palette_fsb", "ember.map");
    // Another palette in between; without it the last checks would pass even if loading ember.map
    // did nothing.
    load_map(program, "aurora.map");
    EXPECT_EQ(palette(program), colors_of_map(shipped_data_directory() + "/aurora.map"));
    program.key("l");
    EXPECT_EQ(program.text("load_map_fsb.ItemsList"), own_and_shipped_files(".map"));
    reply(program, "load_map_fsb", "ember.map");
    EXPECT_EQ(palette(program), colors_of_map("ember.map"));
    EXPECT_EQ(palette(program), colors_of_map(shipped_data_directory() + "/dusk.map"));

    program.key("Shift+2");
    reply(program, "saved_cmd_fsb", "quilvern.par");
    EXPECT_THAT(program.text("command_selection_dialog.ItemsList"), HasSubstr("Seahorse\n"));
}

TEST_F(entry_dialogs, a_verbose_save_asks_at_each_step_and_can_point_to_a_map) {
    write_text("sea.map", "0 0 90\n");
    running_program program("verbose=yes");
    program.key("b");
    reply(program, "save_par_fsb", scratch.path() / "x.par");
    EXPECT_THAT(program.text("modal_dialog"), StartsWith("Create \"/"));
    program.click("modal_dialog.OK");
    reply(program, "command_selection_dialog", "t");
    EXPECT_EQ(program.text("modal_dialog"), "Create command set \"t\"?");
    program.click("modal_dialog.OK");
    program.click("record_color_file_toggle");
    reply(program, "mapfile_pointer_fsb", scratch.path() / "sea.map");
    program.click("save_parms_done_btn");
    EXPECT_THAT(program.text("inform_dialog"), StartsWith("Parameters saved"));
    // The map was chosen by its full path, but only its file name goes into the entry.
    EXPECT_THAT(text_of("x.par"), HasSubstr(" colors=@sea.map\n"));
}

TEST_F(entry_dialogs, a_formula_of_another_directory_is_previewed_checked_and_drawn) {
    std::filesystem::create_directory("far");
    // The first line is a comment, so its "good" must not be taken for the entry; "bad" has a
    // bracket too many, and the real "good" carries a symmetry.
    write_text("far/t.frm",
               "; good { no }\nbad { z=z) }\ngood(xaxis) {\n  z=pixel:\n  z=fn2(z)+pixel, |z|<=4 }");
    running_program program;
    choose_type(program, "formula");
    reply(program, "formula_file_fsb", scratch.path() / "far/t.frm");
    EXPECT_THAT(program.text("formula_label"), StartsWith("Formula name: bad\n\nSymmetry: None\n"));
    program.click("formula_selection_dialog.OK");
    EXPECT_THAT(program.text("caution_dialog"),
                AllOf(StartsWith("Error(2):"), HasSubstr("Error loading entry \"bad\".")));
    program.click("caution_dialog.OK");

    program.key("z");
    // The file box remembers far/t.frm, so OK is enough.
    program.click("formula_file_fsb.OK");
    program.type("formula_selection_dialog.Text", "good");
    // Typing the name has renewed the preview without OK; the preview shows the formula's lines
    // without their indentation.
    EXPECT_THAT(program.text("formula_label"),
                AllOf(HasSubstr("Symmetry: XAXIS\n"), HasSubstr("\nz=fn2(z)+pixel, |z|<=4")));
    program.click("formula_selection_dialog.OK");
    program.click("param_entry_btn");
    EXPECT_EQ(program.text("formula_selection_dialog.Text"), "good");
    program.click("formula_selection_dialog.OK");
    program.click("param_done_btn");
    program.key("d");
    const screenshot expected = in_colors(draw("type=formula formulafile=far/t.frm formulaname=good"));
    EXPECT_TRUE(eventually([&] { return program.capture() == expected; }));
}

TEST_F(entry_dialogs, an_ifs_entry_decides_between_the_two_types) {
    // A block without numbers, one with only three, and one marked 3D with a row of thirteen.
    write_text("t.ifs", "comment {\n}\nshort {\n1 2 3 }\nb (3D) {\n.5 0 0 0 .5 0 0 0 .5 0 0 0 1\n}\n");
    running_program program;
    choose_type(program, "ifs");
    reply(program, "ifs_file_fsb", scratch.path() / "t.ifs");
    EXPECT_THAT(program.text("ifs_label"), StartsWith("IFS name: b\n\n3D: Yes\n"));
    program.click("ifs_selection_dialog.OK");
    program.wait_for("param_entry_btn");
    // The type chosen was ifs; the "(3D)" after the entry's name turned it into ifs3d.
    EXPECT_EQ(program.ask([](const explorer& state) { return state.type_row().type; }), fractal_id::ifs3d);

    program.click("param_entry_btn");
    // The file does have a block of this name, but without numbers it does not count as an entry.
    reply(program, "ifs_selection_dialog", "comment");
    EXPECT_EQ(program.text("ifs_selection_error_dialog"), "IFS parameter set comment does not exist.");
}

TEST_F(entry_dialogs, a_long_entry_is_shown_whole_and_scrolls_within_the_screen) {
    std::string maps;
    for (int map = 1; map <= 30; ++map)
        maps += fmt::format("  .1 0 0 .1 {} 0 .03\n", map);
    std::string digits;
    for (int row = 0; row < 400; ++row)
        digits += "1\n";
    write_text("t.ifs", "many {\n" + maps + "}\ntall {\n" + digits + "}\n");
    running_program program;
    choose_type(program, "ifs");
    reply(program, "ifs_file_fsb", scratch.path() / "t.ifs");
    EXPECT_THAT(program.text("ifs_label"), HasSubstr("\n.1 0 0 .1 29 0 .03\n.1 0 0 .1 30 0 .03\n"));
    // A scroll bar that is not needed is moved out of the window.
    const auto scrolls = [&program] {
        const std::string window = "ifs_selection_dialog.preview_window";
        // Both places are in the same coordinates, so the bar is in use when its upper left corner
        // lies inside the preview window.
        const rectangle bar = program.facts(window + ".VertScrollBar").place;
        return program.facts(window).place.contains({bar.x, bar.y});
    };
    EXPECT_FALSE(scrolls());

    program.type("ifs_selection_dialog.Text", "tall");
    // 400 rows, each with its newline, and six more from the text around them, so nothing is cut
    // off.
    EXPECT_EQ(std::ranges::count(program.text("ifs_label"), '\n'), 406);
    EXPECT_TRUE(scrolls());
    const rectangle dialog = program.facts("ifs_selection_dialog").place;
    const rectangle ok = program.facts("ifs_selection_dialog.OK").place;
    EXPECT_GE(dialog.y, 0);
    // The OK button must remain reachable: a tall entry may not push it out of the dialog, nor the
    // dialog below the screen's lower edge at 1024.
    EXPECT_LE(ok.y + ok.height, dialog.y + dialog.height);
    EXPECT_LE(dialog.y + dialog.height, 1024);
}

TEST_F(entry_dialogs, the_file_of_a_named_definition_is_asked_for_without_its_entries) {
    write_text("t.l", "k {\nangle 6\naxiom f\nf=f+f--f+f\n}");
    running_program program("type=lsystem lname=k");
    // The options name a definition but no file, so drawing has to stop and ask.
    program.start_with_key("d");
    program.click("modal_dialog.OK");
    reply(program, "lsystem_file_fsb", scratch.path() / "t.l");
    // The name k is already known, so the box of entries is passed over.
    EXPECT_FALSE(program.is_shown("lsystem_selection_dialog"));
    program.key("d");
    EXPECT_EQ(program.status(), image_status::complete);
}

} // namespace
} // namespace varquin
