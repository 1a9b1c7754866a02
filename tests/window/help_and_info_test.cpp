/*
 * Drives the help pages, the information on the image, the greeting windows and the refresh rate
 * through their dialogs. The fixture generates a help directory in which each page says its own
 * number, so the text on show tells which topic was opened; the last test goes through the shipped
 * pages instead. The usual path is a menu entry, an index box, then a text window that has to be
 * closed again, because several can be open at once and share one widget name.
 */
#include "base/file_names.h"
#include "base/text.h"
#include "window/running_program.h"

#include <fmt/core.h>

namespace varquin {
namespace {

using testing::HasSubstr;

// Every topic has the title "Title N" and the text "Text N".
struct help_and_info : window_test {
    std::string helpdir_option = "helpdir=" + scratch.path().string();

    help_and_info() {
        std::string index;
        for (int topic = 1; topic <= 164; ++topic) {
            index += fmt::format("Title {}\n", topic);
            write_text(fmt::format("help.{}", topic), fmt::format("Text {}", topic));
        }
        write_text("help.0", index);
    }
};

TEST_F(help_and_info, each_request_opens_a_text_of_its_own) {
    running_program program(helpdir_option);
    program.choose("help_about_btn");
    EXPECT_EQ(program.text("text_window"), "Text 162");
    program.choose("helps_chaos_btn");
    // The first text window stays open under the same name, so its text may be found until the new
    // one is up.
    EXPECT_TRUE(eventually([&] { return program.text("text_window") == "Text 164"; }));
    program.close_window("read_help_dialog");
    EXPECT_EQ(program.text("text_window"), "Text 162");
    program.click("read_help_dialog_done_button");
    EXPECT_FALSE(program.is_shown("text_window"));
}

TEST_F(help_and_info, the_topic_index_leads_to_the_formula_index_and_its_texts) {
    running_program program(helpdir_option);
    program.choose("helps_index_btn");
    // The 164 topics less the 89 formulas, 28 to 116, which have an index of their own; hence also
    // the refusal of "Title 28" below.
    EXPECT_EQ(std::ranges::count(program.text("help_topic_index_dialog.ItemsList"), '\n'), 75);
    program.type("help_topic_index_dialog.Text", "Title 28");
    program.click("help_topic_index_dialog.OK");
    EXPECT_EQ(program.text("caution_dialog"), "Selected topic does not exist.");
    program.click("caution_dialog.OK");

    program.type("help_topic_index_dialog.Text", "Title 13");
    program.click("help_topic_index_dialog.OK");
    EXPECT_EQ(std::ranges::count(program.text("form_topic_index_dialog.ItemsList"), '\n'), 89);
    // OK without typing takes the first item. The list is in text order, where "Title 100" comes
    // before "Title 28".
    program.click("form_topic_index_dialog.OK");
    EXPECT_EQ(program.text("text_window"), "Text 100");
    program.click("form_topic_index_dialog.Cancel");
    EXPECT_FALSE(program.is_shown("form_topic_index_dialog"));
    EXPECT_TRUE(program.is_shown("help_topic_index_dialog"));
}

TEST_F(help_and_info, the_credits_greet_the_user_scroll_and_open_again_after_any_closing) {
    running_program program("creditscreen=yes disclaimer=yes");
    EXPECT_THAT(program.text("copyright_label"), HasSubstr("varquin version 1.4"));
    program.wait_for("authors_dialog");
    program.click("disclaimer_dialog_done_btn");
    const std::string top_line = program.text("contrib_label_0");
    // Nothing is pressed here: the credits move by themselves, so the label that shows the top
    // line gets another text.
    EXPECT_TRUE(eventually([&] { return program.text("contrib_label_0") != top_line; }));

    program.close_window("authors_dialog");
    EXPECT_FALSE(program.is_shown("authors_dialog"));
    program.key("w");
    program.click("authors_dialog_done_btn");
    EXPECT_FALSE(program.is_shown("authors_dialog"));
}

TEST_F(help_and_info, the_two_greetings_stand_side_by_side_wherever_the_main_window_is) {
    // In the middle of the screen, neither side of the authors' window has room for the licence.
    for (const std::string geometry : {"", "-geometry +300+200 ", "-geometry +600+200 "}) {
        running_program program(geometry + "creditscreen=yes disclaimer=yes");
        program.wait_for("authors_dialog");
        // Polled, as the windows may still be moving to their places when the first one is seen.
        EXPECT_TRUE(eventually([&] {
            const rectangle authors = program.facts("authors_dialog").place;
            const rectangle licence = program.facts("disclaimer_dialog").place;
            return intersection(authors, licence).empty() && licence.x >= 0 &&
                   licence.x + licence.width <= 1280; // the width of the test screen
        })) << geometry;
    }
}

TEST_F(help_and_info, a_user_without_maps_is_offered_the_shipped_ones) {
    running_program program;
    program.key("l");
    EXPECT_THAT(program.text("load_map_fsb.ItemsList"), HasSubstr("ember.map"));
}

TEST_F(help_and_info, tab_replaces_the_information_with_that_of_the_moment) {
    running_program program;
    program.key("Tab");
    EXPECT_EQ(program.text("current_image_info_dialog.label_1"), "Status: parms changed since generated");
    program.key("d");
    // The dialog is still open; the key must renew it in place, for a single Done closes it below.
    program.key("Tab");
    EXPECT_EQ(program.text("current_image_info_dialog.label_1"), "Status: image completed");
    program.click("current_image_info_done_btn");
    EXPECT_FALSE(program.is_shown("current_image_info_dialog"));
}

TEST_F(help_and_info, only_done_sets_the_refresh_rate_and_a_flip_shows_at_any_rate) {
    running_program program(helpdir_option + " rate=40 corners=-1/0/0/0.75");
    const auto rate = [&] {
        return program.ask([](const explorer& state) { return state.settings.program.rate; });
    };
    program.key("Shift+r");
    // The default only moves the scale to 100; cancelling must leave the setting at 40, and the
    // scale must start from 40 when opened again.
    program.click("refresh_dflt_button");
    EXPECT_EQ(program.value("refresh_rate_scale"), 100);
    program.click("refresh_cancel_button");
    EXPECT_EQ(rate(), 40);

    program.key("Shift+r");
    EXPECT_EQ(program.value("refresh_rate_scale"), 40);
    program.click("refresh_help_button");
    EXPECT_EQ(program.text("text_window"), "Text 14");
    program.click("read_help_dialog_done_button");
    program.set_scale("refresh_rate_scale", 1);
    program.click("refresh_done_button");
    EXPECT_EQ(rate(), 1);

    program.key("d");
    screenshot turned = program.capture();
    // Reversing the order of all pixels is a half turn: with a width of 4 and a height of 3, (0,
    // 0) changes places with (3, 2).
    std::ranges::reverse(turned.pixels);
    program.choose("flip_btn_2");
    // Captured without waiting: even at rate 1 the flip must already be on the screen.
    EXPECT_EQ(program.capture(), turned);
}

using shipped_help = window_test;

TEST_F(shipped_help, every_title_of_both_indexes_opens_its_page) {
    const std::string directory = shipped_data_directory() + "/help";
    const std::string index_text = text_of(directory + "/help.0");
    // The titles are views into index_text, which therefore has to outlive them.
    const std::vector<std::string_view> titles = split(index_text, '\n');
    constexpr int first_formula = 28;
    constexpr int last_formula = 116;
    constexpr int formula_index = 13;
    running_program program;
    program.choose("helps_index_btn");
    program.type("help_topic_index_dialog.Text", std::string(titles.at(formula_index - 1)));
    program.click("help_topic_index_dialog.OK");
    for (int topic = 1; topic <= 164; ++topic) {
        // This title leads to the formula index, opened above and kept open, and not to a page.
        if (topic == formula_index)
            continue;
        const bool is_formula = topic >= first_formula && topic <= last_formula;
        const std::string index = is_formula ? "form_topic_index_dialog" : "help_topic_index_dialog";
        // Topics count from 1 and titles from 0; at() throws if the index has too few lines.
        program.type(index + ".Text", std::string(titles.at(topic - 1)));
        program.click(index + ".OK");
        EXPECT_EQ(program.text("text_window"), text_of(fmt::format("{}/help.{}", directory, topic))) << topic;
        EXPECT_FALSE(program.is_shown("caution_dialog")) << topic;
        program.click("read_help_dialog_done_button");
    }
}

} // namespace
} // namespace varquin
