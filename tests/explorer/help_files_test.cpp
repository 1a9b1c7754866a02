/*
 * Checks how help pages and their index are found, read and refused, and then holds the shipped
 * pages to the same reader. The small cases build two directories inside a scratch directory, one
 * for the user's own texts and one for the shipped texts. The last two tests read the real pages:
 * one ties the titles of the index to the pages, the other feeds the examples in them to a test
 * program as options.
 */
#include "base/file_names.h"
#include "base/text.h"
#include "explorer/help_files.h"
#include "support/harness.h"

#include <fmt/core.h>

namespace varquin {
namespace {

using std::filesystem::create_directory;
using testing::ElementsAre;

struct help : testing::Test {
    scratch_directory scratch;
    recording_host user;
    // Has to stay below user, which it is given at construction, because members are initialised
    // in the order of their declaration.
    help_files files{"own", "shipped", user};
};

// Titles count down from 199 while topics count up, so sorting reverses the topics. The three
// digits make text order equal number order, and the alternating capital shows whether sorting
// ignores case.
std::string index_of(int lines, char line_end = '\n') {
    std::string text;
    for (int topic = 1; topic <= lines; ++topic)
        text += fmt::format("{} {:03}{}", topic % 2 != 0 ? "Topic" : "topic", 200 - topic, line_end);
    return text;
}

TEST_F(help, the_users_own_text_goes_before_the_shipped_one) {
    create_directory("shipped");
    write_text("shipped/help.1", "one");
    write_text("shipped/help.2", "two");
    EXPECT_EQ(files.read_topic(1), "one");
    create_directory("own");
    // The percent sign has to come through as plain text and not be taken for a format.
    write_text("own/help.1", "100%s\n");
    EXPECT_EQ(files.read_topic(1), "100%s\n");
    EXPECT_EQ(files.read_topic(2), "two");
    EXPECT_TRUE(user.messages.empty());
}

// The six reads give one message each, in the order of the calls. The directories appear step by
// step, which moves the path that is blamed from own to shipped and back to own.
TEST_F(help, each_failure_names_its_path) {
    EXPECT_FALSE(files.read_topic(162));
    create_directory("shipped");
    EXPECT_FALSE(files.read_topic(162));
    create_directory("own");
    EXPECT_FALSE(files.read_topic(162));
    create_directory("own/help.0");
    EXPECT_FALSE(files.read_topic(0));
    EXPECT_FALSE(files.read_index());
    // An empty page counts as read, so it returns a text, but the user is still warned.
    write_text("own/help.3", "");
    EXPECT_EQ(files.read_topic(3), "");
    EXPECT_THAT(user.messages,
                ElementsAre("Help directory \"own\" does not exist.",
                            "Help file \"shipped/help.162\" does not exist.",
                            "Help file \"own/help.162\" does not exist.",
                            "\"own/help.0\" is not a text file.", "\"own/help.0\" is not a regular file.",
                            "May not have read entire help file!."));
}

TEST_F(help, the_index_is_split_into_two_sorted_lists) {
    create_directory("own");
    write_text("own/help.0", index_of(170, '\f'));
    const help_index index = files.read_index().value();
    const std::vector<std::string> general = index.general_titles();
    const std::vector<std::string> formulas = index.formula_titles();
    ASSERT_EQ(general.size(), 75U);
    ASSERT_EQ(formulas.size(), 89U);
    EXPECT_EQ(index.topic_of(general.front()), 164);
    EXPECT_EQ(index.topic_of(general.back()), 1);
    EXPECT_EQ(index.topic_of(formulas.front()), 116);
    EXPECT_EQ(index.topic_of(formulas.back()), 28);
}

TEST_F(help, an_index_needs_its_number_of_short_lines) {
    create_directory("own");
    // After 163 finished lines the 164th title is whatever follows, even nothing. With 82
    // characters it still fits, with 83 it does not.
    const std::pair<std::string, bool> cases[] = {{index_of(163), true},
                                                  {index_of(162), false},
                                                  {index_of(163) + std::string(82, 'x'), true},
                                                  {index_of(163) + std::string(83, 'x'), false}};
    for (const auto& [text, is_valid] : cases) {
        write_text("own/help.0", text);
        EXPECT_EQ(files.read_index().has_value(), is_valid) << text.size();
    }
    EXPECT_EQ(user.messages, std::vector<std::string>(2, "Error - attempted read beyond EOF!"));
}

TEST_F(help, every_shipped_title_leads_to_its_own_page) {
    constexpr int license_topic = 163; // its text is not ours to lay out
    files.shipped_helpdir = shipped_data_directory() + "/help";
    const std::optional<help_index> index = files.read_index();
    ASSERT_TRUE(index);
    for (int topic = 1; const std::string& title : index->titles) {
        SCOPED_TRACE(fmt::format("help.{}", topic));
        EXPECT_EQ(index->topic_of(title), topic);
        // A page that cannot be read becomes an empty text, which fails the check of its heading
        // instead of throwing.
        const std::string text = files.read_topic(topic).value_or("");
        // The number moves on within the comparison, so it also advances when the rest of the loop
        // is skipped.
        if (topic++ == license_topic)
            continue;
        EXPECT_THAT(text, testing::StartsWith(title + '\n' + std::string(title.size(), '=') + "\n\n"));
        for (const std::string_view line : split(text, '\n'))
            EXPECT_LE(line.size(), 78U) << line;
    }
    EXPECT_THAT(user.messages, testing::IsEmpty());
}

// The options of each "varquin ..." line of the pages, with its continued lines, up to the gap before an
// explanation on the same line.
std::vector<std::string> example_options(const std::string& page) {
    std::vector<std::string> examples;
    const std::vector<std::string_view> lines = split(page, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with("  varquin "))
            continue;
        // The prefix is ten characters long: two spaces, the name and one more space.
        std::string command(lines[i].substr(10));
        // The next line takes the place of the backslash, and moving i on keeps it from being
        // looked at again. A backslash on the last line is left as it is.
        while (command.ends_with('\\') && i + 1 < lines.size())
            command.replace(command.size() - 1, 1, lines[++i]);
        // Without a gap find returns npos, and the whole command is kept.
        command = command.substr(0, command.find("  "));
        // The shell's quotes around a word.
        std::string options;
        for (std::string_view word : split(command, ' ')) {
            if (word.size() >= 2 && (word.front() == '"' || word.front() == '\'') &&
                word.back() == word.front())
                word = word.substr(1, word.size() - 2);
            options += (options.empty() ? "" : " ") + std::string(word);
        }
        examples.push_back(options);
    }
    return examples;
}

TEST_F(help, every_example_in_the_shipped_pages_is_accepted) {
    const std::string directory = shipped_data_directory() + "/help";
    int count = 0;
    for (int topic = 1; topic <= 164; ++topic) {
        for (const std::string& example :
             example_options(text_of(fmt::format("{}/help.{}", directory, topic)))) {
            // Files to join, and the words that are not options, are explained, not examples to draw.
            if (example.find('=') == std::string::npos || example.starts_with("makemig="))
                continue;
            // A new program for each example, so that no option carries over into the next one.
            test_program program;
            EXPECT_TRUE(program.set(example)) << "help." << topic << ": " << example;
            EXPECT_THAT(program.user.messages, testing::IsEmpty()) << "help." << topic << ": " << example;
            ++count;
        }
    }
    // Keeps the test from passing when hardly any examples are recognised in the pages.
    EXPECT_GT(count, 150);
}

} // namespace
} // namespace varquin
