#include "params/command_file.h"
#include "params/command_line.h"
#include "support/harness.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct command_line : testing::Test {
    start_up_requests start(const std::vector<std::string>& arguments) {
        return process_command_line(target, arguments);
    }

    scratch_directory scratch;
    test_program program{"", small_canvas};
    option_target target = options_of(program.state);
    const user_settings& settings = program.state.settings;
    const std::vector<std::string>& messages = program.user.messages;
};

TEST_F(command_line, initialisation_files_override_it_in_their_own_section) {
    write_text(".varquinrc", "biomorph=4 maxiter=60\n");
    write_text("varquin.ini",
               "outside=3\n[other]\ninside=5\n[quilvern] ours\r\nmaxiter=300\n[Quilvern]\nmaxiter=7");
    start({"maxiter=50", "MAXITER=9", "printer=x", "-fast", "-geometry", "9x9", "bailout=9", ";",
           "bailout=10"});
    EXPECT_THAT(messages, ElementsAre(HasSubstr("MAXITER=9")));
    EXPECT_EQ(settings.iteration.maxiter, 300);
    EXPECT_EQ(settings.iteration.bailout, 9);
    EXPECT_EQ(settings.coloring,
              (coloring_settings{.outside = outside_coloring{3}, .biomorph = 4, .ranges = {}}));
}

// The home, current and data directories are folders of the scratch directory, or links to them. A file that
// two of them share is read once, where it comes last, so that it still overrides the files before it.
TEST_F(command_line, each_initialisation_file_is_read_once_in_the_last_of_its_places) {
    struct start_up {
        std::string home, current, data; // no VARQUINDIR when data is empty
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> reports;
        int maxiter;
    };
    const start_up cases[] = {
        {"a", "a", "", {{"a/varquin.ini", "bogus=1"}}, {"bogus=1"}, 127},
        {"a", "a", "", {{"a/.varquinrc", "maxiter=20"}, {"a/varquin.ini", "maxiter=300"}}, {}, 300},
        {"link", "a", "", {{"a/varquin.ini", "bogus=1"}}, {"bogus=1"}, 127},
        {"h",
         "c",
         "d",
         {{"d/varquin.ini", "data=1"}, {"h/varquin.ini", "home=1"}, {"c/varquin.ini", "here=1"}},
         {"data=1", "home=1", "here=1"},
         127},
        {"h",
         "c",
         "h",
         {{"h/.varquinrc", "maxiter=20"},
          {"h/varquin.ini", "maxiter=300 home=1"},
          {"c/varquin.ini", "here=1"}},
         {"home=1", "here=1"},
         300},
    };
    for (const start_up& given : cases) {
        SCOPED_TRACE(fmt::format("HOME={} here={} VARQUINDIR={}", given.home, given.current, given.data));
        scratch.empty();
        for (const char* folder : {"a", "c", "d", "h"})
            std::filesystem::create_directory(folder);
        std::filesystem::create_directory_symlink("a", "link");
        for (const auto& [name, text] : given.files)
            write_text(name, text);
        setenv("HOME", (scratch.path() / given.home).c_str(), 1);
        if (!given.data.empty())
            setenv("VARQUINDIR", (scratch.path() / given.data).c_str(), 1);
        std::filesystem::current_path(given.current);
        test_program fresh{"", small_canvas};
        option_target options = options_of(fresh.state);
        process_command_line(options, std::vector<std::string>{});
        setenv("HOME", scratch.path().c_str(), 1);
        unsetenv("VARQUINDIR");
        std::vector<std::string> reports;
        for (const std::string& message : fresh.user.messages)
            reports.push_back(message.substr(message.rfind(' ') + 1));
        EXPECT_EQ(reports, given.reports);
        EXPECT_EQ(fresh.state.settings.iteration.maxiter, given.maxiter);
    }
}

TEST_F(command_line, a_command_file_has_comments_and_continuations_and_ends_at_a_refusal) {
    write_text("commands",
               "maxiter=100;inside=3\n  params=1/\\\r\n   0.5 ; outside=4\n\nnonsense bailout=9\n");
    start({"@commands", "@missing"});
    EXPECT_THAT(messages, ElementsAre(HasSubstr("nonsense"), HasSubstr("@missing")));
    EXPECT_EQ(settings.iteration,
              (iteration_settings{.params = {1, 0.5}, .maxiter = 100, .initial_orbit_point = {}}));
    EXPECT_EQ(settings.coloring, coloring_settings{});
}

TEST_F(command_line, a_token_may_not_be_endless) {
    run_command_file(target, "title=" + std::string(993, 'x'), option_mode::command_line);
    EXPECT_THAT(messages, IsEmpty());
    run_command_file(target, "title=" + std::string(994, 'x'), option_mode::command_line);
    run_command_file(target, "maxiter=5\\\n", option_mode::command_line);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("title=x"), HasSubstr("maxiter=5")));
}

TEST_F(command_line, an_entry_is_found_in_any_case_and_ends_at_its_brace) {
    write_text("p.par", "; spiral { maxiter=2 }\nspiral\nfirst { maxiter=3 }\nspiral(xaxis) { ; nice\n"
                        " batch=yes bailout=2 maxiter=4\n }\nlast { maxiter=5 }");
    start({"@p.par/Spiral", "@p.par/nope", "@q.par/x"});
    EXPECT_THAT(messages, ElementsAre("'nope' definition not found", HasSubstr("Can't open /")));
    EXPECT_EQ(settings.iteration.maxiter, 4);
    EXPECT_EQ(settings.iteration.bailout, 2);
}

TEST_F(command_line, a_chosen_entry_may_not_change_how_the_program_runs) {
    EXPECT_EQ(load_par_entry_commands(target, "x { reset 3d=yes filename=a.gif batch=yes maxiter=9 }"),
              was_reset | transform_requested | display_changed);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("batch=yes")));
    EXPECT_EQ(settings.iteration.maxiter, 127);
}

TEST_F(command_line, a_word_that_names_a_gif_is_the_image_to_load) {
    write_text("picture.gif", "GIF89a");
    write_text("other.gif", "no picture");
    EXPECT_TRUE(start({"picture", "other"}).load_image);
    EXPECT_EQ(settings.source.image_file_name, "picture");
    EXPECT_THAT(messages, ElementsAre(HasSubstr("other")));
}

TEST_F(command_line, the_environment_decides_where_the_data_files_are) {
    const std::string home = scratch.path() / std::string(100, 'd');
    std::filesystem::create_directory(home);
    write_text(home + "/varquin.ini", "maxiter=42");
    setenv("FRACTDIR", home.c_str(), 1);
    start({"fractdir=elsewhere", "helpdir=texts"});
    unsetenv("FRACTDIR");
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(settings.program.helpdir, home + "/texts");
    EXPECT_EQ(settings.iteration.maxiter, 42);
}

} // namespace
} // namespace varquin
