/*
 * Puts six ways of saving a file through the same failures and checks that an earlier file of that
 * name outlives each of them. The table pairs a function that returns the messages told to the
 * user with the texts expected for a full disk and for a directory that cannot be written. The
 * test walks the table, brings on one failure after another in the same directory, and ends with a
 * save that has to succeed there.
 */
#include "explorer/parameter_entries.h"
#include "explorer/save_image.h"
#include "imagefile/tiles.h"
#include "palette/map_file.h"
#include "support/full_disk.h"
#include "support/surfaces.h"

namespace varquin {
namespace {

using testing::Contains;
using testing::Not;

// Everything that saves a file for the user, with what the user is told when it cannot.
struct file_writer {
    std::string file;
    std::function<void()> prepare; // writes what the writer reads
    std::function<std::vector<std::string>()> write;
    // Both texts have to equal a whole message, line ends included, since Contains compares
    // complete elements.
    std::string when_disk_full;
    std::string when_unwritable;
};

std::vector<std::string> save_picture() {
    test_program program("", small_canvas);
    program.draw();
    save_image(program.state, "pic.gif");
    return program.user.messages;
}

std::vector<std::string> save_entry() {
    test_program program("", small_canvas);
    write_parameter_entry(program.state, {"x.par", "t"});
    return program.user.messages;
}

std::vector<std::string> save_map() {
    test_program program;
    save_palette("mine.map", program.state.colors, program.user);
    return program.user.messages;
}

// The options are captured by value because the returned function runs long after the argument has
// gone.
std::function<std::vector<std::string>()> transform(const std::string& options) {
    return [=] {
        transforming_program program(options + " overwrite=yes", small_canvas);
        program.draw();
        return program.user.messages;
    };
}

std::vector<std::string> join_tiles() {
    recording_host user;
    make_mig(2, 1, "", user);
    return user.messages;
}

const file_writer writers[] = {
    {"pic.gif", [] {}, save_picture, "Error Writing to disk (Disk full?)\n *interrupted* save ",
     "Can't write pic.gif"},
    {"x.par", [] {}, save_entry, "Error Writing to disk (Disk full?)", "Can't open command file x.par."},
    {"mine.map", [] {}, save_map, "Cannot write to \"mine.map\".\n", "Cannot write to \"mine.map\".\n"},
    {"fract001.tga", [] { write_flat("in.gif", small_canvas); }, transform("targa_out=yes"),
     "OOPS, ran out of disk space. < fract001.tga >", "OOPS, couldn't open  < fract001.tga >"},
    {"fract001.ray", [] { write_flat("in.gif", small_canvas); }, transform("ray=1"),
     "OOPS, ran out of disk space. < fract001.ray >", "OOPS, couldn't open  < fract001.ray >"},
    {"fractmig.gif",
     [] {
         write_flat("frmig_00.gif", small_canvas);
         write_flat("frmig_10.gif", small_canvas);
     },
     join_tiles, "Process failed = out of disk space?\n", "Cannot create output file fractmig.gif!\n"},
};

// The earlier file, byte for byte, and nothing beside it.
void expect_untouched(const scratch_directory& scratch, const std::set<std::string>& files,
                      const file_writer& writer, const std::string& failure) {
    EXPECT_EQ(text_of(writer.file), "earlier\n") << writer.file << " " << failure;
    EXPECT_EQ(scratch.file_names(), files) << writer.file << " " << failure;
}

TEST(file_writers, a_full_disk_an_unwritable_directory_or_a_kill_leave_the_earlier_file) {
    // Less than any of these writers needs, so that each runs out of room part way, yet enough to
    // start writing.
    constexpr rlim_t room = 100;
    for (const file_writer& writer : writers) {
        const scratch_directory scratch;
        writer.prepare();
        write_text(writer.file, "earlier\n");
        // Taken after the inputs and the earlier file are in place, so a temporary file left by a
        // failure shows up as an extra name.
        const std::set<std::string> files = scratch.file_names();

        {
            // The shortage lasts only for this block; the checks and the next failure come after
            // it has ended.
            const full_disk disk(room);
            EXPECT_THAT(writer.write(), Contains(writer.when_disk_full));
        }
        expect_untouched(scratch, files, writer, "on a full disk");

        {
            const unwritable_directory directory(scratch.path());
            EXPECT_THAT(writer.write(), Contains(writer.when_unwritable));
        }
        expect_untouched(scratch, files, writer, "in an unwritable directory");

        // The messages are dropped here, as only the files can tell what the kill did.
        EXPECT_TRUE(killed_while_writing(room, [&] { writer.write(); })) << writer.file;
        expect_untouched(scratch, files, writer, "after a kill");

        // Nothing that the failures left behind is in the way.
        const std::vector<std::string> told = writer.write();
        EXPECT_THAT(told, Not(Contains(writer.when_disk_full))) << writer.file;
        EXPECT_THAT(told, Not(Contains(writer.when_unwritable))) << writer.file;
        // Without this, a writer that quietly did nothing would pass the checks above.
        EXPECT_NE(text_of(writer.file), "earlier\n") << writer.file;
        EXPECT_EQ(scratch.file_names(), files) << writer.file;
    }
}

} // namespace
} // namespace varquin
