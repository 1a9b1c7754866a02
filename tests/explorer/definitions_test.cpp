/*
 * Checks the text shown for a formula, L-system or IFS entry. Each case gives an entry as it
 * stands in a file and the body expected after the heading, covering line ends, indents, comments
 * and lengths.
 */
#include "explorer/definitions.h"

#include "support/harness.h"

namespace varquin {
namespace {

// The first line of a body is shown at least 79 characters wide.
std::string padded(const std::string& line) {
    // The min keeps the unsigned subtraction from wrapping round for a line of more than 79
    // characters, which gets no padding.
    return line + std::string(79 - std::min<std::size_t>(line.size(), 79), ' ') + '\n';
}

std::string maps(int count) {
    std::string text;
    for (int map = 1; map <= count; ++map)
        text += fmt::format("  .1 0 0 .1 {} 0 .03\n", map);
    return text;
}

TEST(definition_browse, shows_the_whole_body_line_by_line) {
    std::string all_maps = padded(".1 0 0 .1 1 0 .03");
    for (int map = 2; map <= 30; ++map)
        all_maps += fmt::format(".1 0 0 .1 {} 0 .03\n", map);
    const std::string digits(3000, '7');
    // Line ends may be \r\n, \n or a lone \r, so \r\r leaves an empty line. Leading blanks go and
    // trailing ones stay. Text behind the opening brace is dropped unless it starts a comment.
    // Overlong bodies are cut at 2047 characters for an IFS and at 1023 for the others.
    const std::tuple<definition_kind, std::string, std::string> cases[] = {
        {definition_kind::ifs, "Long {\n" + maps(30) + "}", all_maps},
        {definition_kind::lsystem, "a {\r\n  angle 6\r  axiom f\r\rf=f+f\r\n}",
         padded("angle 6") + "axiom f\n\nf=f+f\n"},
        {definition_kind::formula, "a {\n  z=pixel:\n\n\tz=z*z+c  \n  }",
         padded("z=pixel:") + "\nz=z*z+c  \n\n"},
        {definition_kind::formula, "a {x}", padded("")},
        {definition_kind::formula, "a {;x}", padded(";x")},
        {definition_kind::lsystem, "a {x\n f\n}", padded("") + "f\n"},
        {definition_kind::formula, "a(xaxis) { ; two\n z }", padded("; two") + "z \n"},
        {definition_kind::ifs, "a {\n" + digits + "}", digits.substr(0, 2047) + '\n'},
        {definition_kind::lsystem, "a {\n" + digits + "}", digits.substr(0, 1023) + '\n'},
        {definition_kind::formula, "a {\n" + digits + "}", digits.substr(0, 1023) + '\n'},
    };
    for (const auto& [kind, entry, body] : cases) {
        const std::string shown = describe_definition(kind, "a", entry);
        // The 13 skips the searched text itself, 11 characters and two line ends.
        EXPECT_EQ(shown.substr(shown.find("definition:\n\n") + 13), body) << entry;
    }
}

} // namespace
} // namespace varquin
