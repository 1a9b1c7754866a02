#include "base/text.h"

#include <gmock/gmock.h>

namespace varquin {
namespace {

TEST(text, long_lines_break_after_a_slash_or_blank_and_inside_longer_words) {
    struct case_ {
        std::string_view text;
        std::size_t width;
        std::string_view broken;
    };
    for (const auto& [text, width, broken] :
         {case_{"Overwrite \"pic.gif\"?", 40, "Overwrite \"pic.gif\"?"},
          {"abcd", 4, "abcd"},
          {"Can't open \"x\".\n", 40, "Can't open \"x\".\n"},
          {"first line\nsecond", 10, "first line\nsecond"},
          {"Can't open \"/home/user/pictures/some.gif\".", 20,
           "Can't open \"/home/\nuser/pictures/\nsome.gif\"."},
          {"the quick brown fox jumps", 10, "the quick \nbrown fox \njumps"},
          {"one two\n\nthree four", 5, "one \ntwo\n\nthree\n four"},
          {"abcdefghij", 4, "abcd\nefgh\nij"},
          {"\xc3\xa9\xc3\xa9\xc3\xa9", 3, "\xc3\xa9\n\xc3\xa9\n\xc3\xa9"}})
        EXPECT_EQ(break_lines(text, width), broken) << text << " in " << width;
}

TEST(text, broken_lines_keep_every_character_and_fit_at_any_width) {
    std::string name = "Can't open \"/tmp/pictures";
    while (name.size() < 220)
        name += "/a_folder_that_is_not_there";
    name += "/lost.gif\".\n";

    for (std::size_t width = 1; width <= name.size() + 1; ++width) {
        std::string broken = break_lines(name, width);
        const std::vector<std::string_view> lines = split(broken, '\n');
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), width);
            // Every name in the path fits from this width on, so no line needs to end inside one.
            if (width >= 27 && i + 2 < lines.size()) {
                EXPECT_THAT(std::string(1, lines[i].back()), testing::AnyOf("/", " ")) << lines[i];
            }
        }
        std::erase(broken, '\n');
        EXPECT_EQ(broken + '\n', name) << width;
    }
}

} // namespace
} // namespace varquin
