/*
 * Draws L-system entries and compares them with lines drawn directly, or with a plainer entry that
 * must give the same picture. The fixture writes each entry to a file, sets the order and draws
 * anew, so one program serves many entries. Faults in an entry, failed arithmetic and key presses
 * are checked by the messages and the status that they leave.
 */
#include "base/entry_scanner.h"
#include "base/file_names.h"
#include "support/harness.h"

#include <fmt/core.h>

namespace varquin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The directory is declared first, so it exists before the program and outlives it.
struct lsystem : testing::Test {
    scratch_directory scratch;
    test_program program{"type=lsystem lfile=t.l lname=k"};

    // "," separates the lines of the entry.
    picture draw(std::string lines, double order = 0) {
        // The entry is called K but asked for as k, and stands between another entry and stray
        // text, so each drawing also tests the search.
        std::ranges::replace(lines, ',', '\n');
        write_text("t.l", fmt::format("other {{\n}}\nK {{\n{}\n}}\nnot read\n", lines));
        program.state.settings.iteration.params[0] = order;
        // Messages pile up in the program, and the settings are written directly here. Clearing
        // the former and flagging the image lets each call draw afresh and see its own messages
        // alone.
        program.user.messages.clear();
        flag_for_recalculation(program.state);
        return program.draw();
    }
};

picture path_through(const std::vector<point>& corners) {
    pixel_canvas canvas(default_canvas_size);
    // Starts at the second corner, so an empty list gives an empty picture.
    for (std::size_t i = 1; i < corners.size(); ++i)
        draw_line(corners[i - 1], corners[i], [&](int x, int y) { canvas.put_color(x, y, 15); });
    return picture_of(canvas);
}

TEST_F(lsystem, the_drawing_is_centred_and_scaled_to_the_margins) {
    EXPECT_EQ(draw("angle 4,axiom f"), path_through({{5, 240}, {635, 240}}));
    // The height decides the scale here: 3 to 477 leaves the margin, and the width of 474 is
    // centred at 320.
    EXPECT_EQ(draw("angle 4,axiom f+f+f+f"),
              path_through({{83, 477}, {557, 477}, {557, 3}, {83, 3}, {83, 477}}));
    // Order 1.9 counts as 1. The rule is applied once and gives five strokes of 210 pixels.
    EXPECT_EQ(draw("angle 4,axiom f,f=f+f-f-f+f", 1.9),
              path_through({{5, 345}, {215, 345}, {215, 135}, {425, 135}, {425, 345}, {635, 345}}));
    EXPECT_EQ(program.status(), image_status::complete);

    // Nothing is drawn, and that is not a fault.
    EXPECT_EQ(draw("angle 4,axiom +x-"), path_through({}));
    EXPECT_THAT(program.user.messages, IsEmpty());
}

TEST_F(lsystem, commands_and_rules_draw_what_their_plain_spelling_does) {
    const std::pair<const char*, const char*> same[] = {
        {"angle 4,axiom f!+f", "angle 4,axiom f-f"},
        {"angle 5,axiom f!|f", "angle 5,axiom f--f"},
        {"angle 6,axiom f|+f", "angle 6,axiom f--f"},
        {"angle 4,axiom f+@q4f+@iq4f@i2+ff", "angle 4,axiom f+ff+f+f"},
        {"angle 4,axiom f[+!@2c3g]+ff", "angle 4,axiom f[+gg]+ff"},
        {"angle 4,axiom xf,x=f[+f", "angle 4,axiom f[+f]f"},
        {"angle 4,axiom xf]ff,x=f+]ff", "angle 4,axiom f+f"},
        {"angle 4,axiom x,x f+,x=ff", "angle 4,axiom f+ff"},
        {"angle 4,axiom g+fg,g", "angle 4,axiom +f"},
        {"ANGLE=4\r, ; remark\r,axiom g,Axiom=F+F;+f\r,axiom", "angle 4,axiom f+f"},
        {"angle 4,axiom dmmd", "angle 4,axiom fggf"},
        {"angle 4,axiom d!/90d", "angle 4,axiom d\\90d"},
    };
    // The plain entries have no rules, so even a negative order leaves them as they are. In the
    // pair for angle 6, | is three steps and + one more; four steps one way are two the other way.
    for (const auto& [entry, plain] : same)
        EXPECT_EQ(draw(entry, 1), draw(plain, -3)) << entry;
    // 1035 degrees are two whole turns and 315, which is 45 the other way: one step of angle 8.
    EXPECT_GT(agreement(draw("angle 4,axiom d\\1035d"), draw("angle 8,axiom f-f")), 0.998);
    // 400 steps are a hundred whole turns. Scaling then makes two strokes in line as long as one.
    EXPECT_EQ(draw("angle 4,axiom f" + std::string(400, '+') + "f"), draw("angle 4,axiom f"));
}

TEST_F(lsystem, colours_wrap_round_and_are_never_shifted_to_zero) {
    // Drawing starts in colour 15 and wraps at 256: 15 + 241 gives 0 and 15 - 20 gives 251. A
    // shift that lands on 0 goes one further in its own direction, to 1 or to 255.
    const std::pair<const char*, int> cases[] = {{"c7", 7},   {"c300", 44}, {"<5", 20},
                                                 {"<241", 1}, {">15", 255}, {">20", 251}};
    for (const auto& [command, color] : cases)
        EXPECT_EQ(draw(fmt::format("angle 4,axiom {}f", command))(320, 240), color) << command;
}

TEST_F(lsystem, faults_of_an_entry_are_collected_and_leave_no_image) {
    std::string many_rules = "angle 3,axiom f";
    for (int i = 0; i < 26; ++i)
        many_rules += ",f=f";
    const std::pair<std::string, std::string> cases[] = {
        {"angle 260,axiom f", "Error:  illegal or missing angle"},
        {"angle 2", "Error:  no axiom\nError:  illegal or missing angle"},
        {"angle 50,axiom f,F = F,Oops x", "Extra text after command line 4: f\nSyntax error line 5: oops"},
        {many_rules, "Error:  too many rules"},
    };
    for (const auto& [entry, message] : cases) {
        draw(entry);
        EXPECT_THAT(program.user.messages, ElementsAre(message));
        EXPECT_EQ(program.status(), image_status::parameters_changed);
    }
    draw("aa,bb,cc,dd,ee,ff,gg");
    // Of the seven bad lines six are reported, with five line breaks between them.
    EXPECT_EQ(std::ranges::count(program.user.messages.at(0), '\n'), 5);

    program.state.settings.lsystem.file.clear();
    draw("");
    EXPECT_THAT(program.user.messages, ElementsAre(StartsWith("No L-System file specified")));
    EXPECT_THAT(program.user.opened_dialogs, ElementsAre(dialog_request::lsystem_file));
}

TEST_F(lsystem, what_is_beyond_the_arithmetic_or_the_stack_is_reported) {
    const std::string koch = "angle 6,axiom f,f=f+f--f+f";
    for (const std::string& entry : {koch, std::string("angle 4,axiom @i0f"),
                                     std::string("angle 4,axiom /id"), std::string("angle 4,axiom @.01f")}) {
        // Order 8 makes the curve 6561 strokes wide, as each order triples it. The other entries
        // fail through a scale factor, whatever their order. None may leave part of a drawing.
        EXPECT_EQ(draw(entry, 8), path_through({})) << entry;
        EXPECT_THAT(program.user.messages, ElementsAre("Internal math routines failed, try a lower order"));
    }
    draw(koch, 100000);
    EXPECT_THAT(program.user.messages, ElementsAre("insufficient memory, try a lower order"));
}

TEST_F(lsystem, a_key_stops_the_measuring_of_an_endless_drawing) {
    program.user.press_after(20);
    // Order 30 means 4 to the power of 30 strokes. They go round one small square, so the size
    // stays small and just the key can end it.
    draw("angle 4,axiom f,f=f+f+f+f", 30);
    EXPECT_EQ(program.status(), image_status::not_resumable);
    EXPECT_THAT(program.user.messages, IsEmpty());
}

TEST_F(lsystem, every_shipped_entry_draws_at_the_default_order) {
    const std::vector<definition_entry> entries =
        scan_entries(text_of(shipped_data_directory() + "/varquin.l"));
    EXPECT_GE(entries.size(), 10U);
    for (const definition_entry& entry : entries) {
        test_program sample("type=lsystem lfile=varquin.l lname=" + entry.name, small_canvas);
        EXPECT_GT(sample.draw().colors().size(), 1U) << entry.name;
        EXPECT_THAT(sample.user.messages, IsEmpty()) << entry.name;
    }
}

} // namespace
} // namespace varquin
