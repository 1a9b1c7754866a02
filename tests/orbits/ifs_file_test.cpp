/*
 * Writes small IFS files, selects an entry through the options and checks the coefficients or the
 * messages that load_ifs gives. The entry is read from the file by name at each load, so the file
 * must be in the scratch directory before that.
 */
#include "orbits/ifs_file.h"

#include "support/harness.h"

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string numbers(int count) {
    std::string text;
    while (count-- > 0)
        text += "0.5\n";
    return text;
}

TEST(ifs_file, reads_rows_of_7_or_13_numbers_from_the_lines_after_the_name) {
    const scratch_directory scratch;
    // The numbers count as one stream: the row of 7 is split over two lines here. What follows the
    // brace on the line of the name is left out.
    write_text("t.ifs", "; two systems\r\nflat { 9 9 ; ignored\r\n 1 -2 .5\t4e1\r\n+5 6 7 }\r\n"
                        "Solid(3d){\n" +
                            numbers(63 * 13) + "}");
    test_program program("ifsfile=t.ifs ifs=flat");
    EXPECT_THAT(load_ifs(program.state.settings, program.user).value().ifs_coefficients,
                ElementsAre(1, -2, 0.5, 40, 5, 6, 7));
    EXPECT_FALSE(ifs_is_3d(program.state.settings));

    // The name is found whatever its case, and "(3d)" needs no space before it.
    program.set("ifs=solid");
    EXPECT_TRUE(load_ifs(program.state.settings, program.user).value().ifs_is_3d);
    EXPECT_TRUE(ifs_is_3d(program.state.settings));
    EXPECT_THAT(program.user.messages, ElementsAre());
}

TEST(ifs_file, says_what_is_wrong_with_an_entry) {
    const std::string invalid = "invalid IFS definition";
    const std::string too_long = "IFS definition has too many lines";
    // An entry may have 63 rows at most. With 64 the brace still follows and one message comes;
    // with 65 the reading has stopped short of the brace, which adds the second.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a {\n" + numbers(20) + "}", {invalid}},
        {"a (3D) {\n" + numbers(7) + "}", {invalid}},
        {"a {\n" + numbers(7) + "; remark\n}", {invalid}},
        {"a {\n" + numbers(7), {invalid}},
        {"a {\n}", {"Empty IFS definition"}},
        {"a {}\n", {"Empty IFS definition"}},
        {"a {\n" + numbers(64 * 7) + "}", {too_long}},
        {"a {\n" + numbers(65 * 7) + "}", {too_long, invalid}},
        {"b {\n}", {"'a' definition not found"}}};
    const scratch_directory scratch;
    for (const auto& [text, messages] : cases) {
        write_text("t.ifs", text);
        test_program program("ifsfile=t.ifs ifs=a");
        EXPECT_FALSE(load_ifs(program.state.settings, program.user)) << text;
        EXPECT_EQ(program.user.messages, messages) << text;
    }
}

TEST(ifs_file, offers_the_file_box_when_no_file_is_named) {
    // The entry has a name but the file has none, so the message can quote "fern" while the dialog
    // asks for the file.
    test_program program("ifs=fern");
    EXPECT_FALSE(load_ifs(program.state.settings, program.user));
    EXPECT_THAT(program.user.messages, ElementsAre(HasSubstr("containing the \"fern\" definition")));
    EXPECT_THAT(program.user.opened_dialogs, ElementsAre(dialog_request::ifs_file));
}

} // namespace
} // namespace varquin
