/*
 * Runs a copy of scripts/run through the shell and checks in which directory, and with which
 * arguments, it starts the program. The fixture lays out a small checkout and a home in a scratch
 * directory, with stubs in place of the program and the scripts beside it. The stub program writes
 * what it sees to the file named by NOTES, and start_in reads that back along with the exit status
 * and the error output.
 */
#include "base/files.h"
#include "support/harness.h"

#include <fmt/core.h>

#include <sstream>
#include <sys/wait.h>

namespace varquin {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

struct started {
    int status = -1;
    std::vector<std::string> lines; // where the program was started, then its arguments
    std::string errors;
};

// scripts/run in a checkout of its own, whose program only notes where it was started and with what.
struct run_script : testing::Test {
    scratch_directory scratch;
    // The stub reports its directory with pwd -P, which resolves symbolic links, so the expected
    // paths must be resolved too. The members below are built from this one and have to stay after
    // it.
    const fs::path root = fs::canonical(scratch.path());
    const fs::path checkout = root / "checkout";
    const fs::path home = root / "home";

    run_script() {
        fs::create_directories(checkout / "scripts");
        fs::create_directories(checkout / "build");
        fs::create_directories(checkout / "data");
        fs::create_directories(home);
        // The copy keeps the permissions of the original, which it needs because start_in runs it
        // directly.
        fs::copy_file(VARQUIN_SCRIPTS "/run", checkout / "scripts/run");
        // With an empty body the stub does nothing and exits with 0.
        executable(checkout / "scripts/install-packages", "");
        executable(checkout / "scripts/build", "");
        // The first > empties the notes of an earlier run; the arguments are then appended, one to
        // a line.
        executable(checkout / "build/varquin",
                   "pwd -P >\"$NOTES\"\nfor argument in \"$@\"; do echo \"$argument\" >>\"$NOTES\"; done\n");
        write_text(checkout / "data/quilvern.par", "Seahorse { }\n");
    }

    // A newly written file has no execute permission, so it is added afterwards.
    static void executable(const fs::path& path, const std::string& body) {
        write_text(path, "#!/bin/sh\n" + body);
        fs::permissions(path, fs::perms::owner_all);
    }

    started start_in(const fs::path& directory, const std::vector<std::string>& arguments) const {
        // The single quotes keep the shell from acting on an argument such as ; but an argument or
        // path must not contain a single quote itself.
        std::string command =
            fmt::format("cd '{}' && HOME='{}' NOTES='{}' '{}'", directory.string(), home.string(),
                        (root / "notes").string(), (checkout / "scripts/run").string());
        for (const std::string& argument : arguments)
            command += fmt::format(" '{}'", argument);
        command += fmt::format(" 2>'{}'", (root / "errors").string());
        started result;
        // std::system returns a wait status, from which the exit code has to be taken.
        result.status = WEXITSTATUS(std::system(command.c_str()));
        std::istringstream notes(read_file(root / "notes").value_or(""));
        for (std::string line; std::getline(notes, line);)
            result.lines.push_back(line);
        result.errors = text_of(root / "errors");
        return result;
    }
};

TEST_F(run_script, inside_the_checkout_the_program_works_at_home_with_the_names_meant_there) {
    const fs::path here = checkout / "pictures";
    fs::create_directory(here);
    for (const char* name : {"first.gif", "sea.map", "own.par", "deep.frm"})
        write_text(here / name, "GIF89a");
    const std::string at = here.string() + '/';
    // What was typed, and what the program should get. Names found here become full paths, even
    // when the extension is left out, and names not found here, such as second.gif, mostly stay.
    // lightname gets a path although there is no such file, and savename gets none although there
    // is one. The last first stands after the ; and is left alone, unlike the same word further
    // up.
    const std::vector<std::pair<std::string, std::string>> arguments = {
        {"type=lorenz", "type=lorenz"},
        {"orbitsave=yes", "orbitsave=yes"},
        {"first", at + "first"},
        {"first.gif", at + "first.gif"},
        {"second.gif", "second.gif"},
        {"map=sea", "map=" + at + "sea"},
        {"map=ember", "map=ember"},
        {"colors=@sea.map", "colors=@" + at + "sea.map"},
        {"formulafile=deep.frm", "formulafile=" + at + "deep.frm"},
        {"lightname=land", "lightname=" + at + "land"},
        {"savename=first", "savename=first"},
        {"@quilvern.par/Seahorse", "@quilvern.par/Seahorse"},
        {"-geometry", "-geometry"},
        {"640x480", "640x480"},
        {";", ";"},
        {"first", "first"}};

    std::vector<std::string> given;
    // The stub notes its directory before the arguments.
    std::vector<std::string> expected{home.string()};
    for (const auto& [argument, passed] : arguments) {
        given.push_back(argument);
        expected.push_back(passed);
    }
    // One run takes the whole list, because the effect of ; depends on what comes before and after
    // it.
    const started run = start_in(here, given);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.lines, ElementsAreArray(expected));

    // The samples are found from home as from the data folder, which has them.
    EXPECT_THAT(start_in(checkout / "data", {"@quilvern.par/Seahorse"}).lines,
                ElementsAre(home.string(), "@quilvern.par/Seahorse"));
    // A command or parameter file cannot be named by a path, so one that is only here cannot be used.
    for (const char* argument : {"@own.par/x", "@own.par"}) {
        const started refused = start_in(here, {argument});
        EXPECT_EQ(refused.status, 2) << argument;
        EXPECT_THAT(refused.errors, HasSubstr(at + "own.par")) << argument;
    }
}

// The directory lies beside the checkout. Though first.gif is there, first is passed on unchanged,
// and @own.par is not refused.
TEST_F(run_script, outside_the_checkout_the_program_works_where_it_was_started) {
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directory(elsewhere);
    write_text(elsewhere / "first.gif", "GIF89a");
    EXPECT_THAT(start_in(elsewhere, {"first", "@own.par"}).lines,
                ElementsAre(elsewhere.string(), "first", "@own.par"));
}

} // namespace
} // namespace varquin
