/*
 * Opens and closes dialogs over and over in a running program and checks that this leaves no
 * widgets and no X resources behind. A table pairs the ways of opening and closing a dialog with
 * two screen depths, and the test runs once for each pair. The first rounds only warm the program
 * up; then the holdings are counted, more rounds follow, and the second count must equal the
 * first. The dialogs go by their widget names, which the helpers wait for, click and close.
 */
#include "window/running_program.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// How the user opens a dialog (a key on the canvas, or a menu entry) and closes it again (the window
// manager's close button, or one of its own buttons).
struct dialog_use {
    const char* name;
    // A name that ends in "_btn" is a menu entry; anything else is sent as a key, such as "x" or
    // "Shift+z".
    const char* open;
    const char* shown;
    // Null closes the window named by shown through the window manager.
    const char* close = nullptr;
};

void PrintTo(const dialog_use& use, std::ostream* out) {
    *out << use.name;
}

struct what_the_program_holds {
    int widgets = 0;
    // Counts by kind, so that a failure tells which kind of resource grew.
    std::map<std::string, int> x_resources;

    bool operator==(const what_the_program_holds&) const = default;
};

void PrintTo(const what_the_program_holds& held, std::ostream* out) {
    *out << held.widgets << " widgets";
    for (const auto& [kind, count] : held.x_resources)
        *out << ", " << count << ' ' << kind;
}

// On a true-colour screen, and on one of colour cells.
struct dialog_lifetimes : window_test, testing::WithParamInterface<std::tuple<dialog_use, int>> {
    // The help dialogs need an index and a page to show: line N of help.0 is the title of topic N,
    // and help.162 is the page behind help_about_btn.
    dialog_lifetimes() {
        std::string index;
        for (int topic = 1; topic <= 164; ++topic)
            index += fmt::format("Title {}\n", topic);
        write_text("help.0", index);
        write_text("help.162", "About");
    }

    static what_the_program_holds held_by(running_program& program) {
        const int widgets = program.widget_count();
        // The shell window of the canvas tells the server which client to count.
        return {widgets, program.server().resources_of_client(program.facts("canvas").shell)};
    }

    static void open_and_close(running_program& program, const dialog_use& use) {
        if (std::string_view(use.open).ends_with("_btn"))
            program.choose(use.open);
        else
            program.key(use.open);
        program.wait_for(use.shown);
        if (use.close)
            program.click(use.close);
        else
            program.close_window(use.shown);
        // Closing takes effect some time after the request, so the next round must not start
        // before this. A failure here leaves only this function; the caller goes on with its next
        // round.
        ASSERT_TRUE(eventually([&] { return !program.is_shown(use.shown); })) << use.name;
    }
};

TEST_P(dialog_lifetimes, opening_and_closing_a_dialog_again_and_again_leaves_nothing_behind) {
    const auto& [use, depth] = GetParam();
    // The string_view makes this compare characters; two plain const char pointers would compare
    // addresses.
    if (depth == 8 && use.name == std::string_view("starfield"))
        GTEST_SKIP() << "the starfield wants more colours than an 8-bit screen's shared colormap leaves";
    running_program program("helpdir=" + scratch.path().string(), {.depth = depth});
    // The first openings build what is kept for the whole run.
    for (int round = 0; round < 2; ++round)
        open_and_close(program, use);
    const what_the_program_holds before = held_by(program);
    // Something lost at each closing would show up eight times over in the second count.
    for (int round = 0; round < 8; ++round)
        open_and_close(program, use);
    EXPECT_EQ(held_by(program), before);
}

INSTANTIATE_TEST_SUITE_P(
    each, dialog_lifetimes,
    testing::Combine(testing::Values(dialog_use{"basic_options", "x", "basic_options_dialog"},
                                     dialog_use{"extended_options", "y", "extended_options_dialog"},
                                     dialog_use{"view_window", "v", "window_options_dialog"},
                                     dialog_use{"three_d_options", "i", "three_d_options_dialog"},
                                     dialog_use{"type_selection", "t", "type_selection_dialog"},
                                     dialog_use{"type_parameters", "z", "type_specific_param_dialog"},
                                     dialog_use{"starfield", "a", "starfield_params_dialog"},
                                     dialog_use{"resize_window", "Shift+z", "resize_main_window_dialog"},
                                     dialog_use{"refresh_rate", "Shift+r", "refresh_rate_dialog"},
                                     dialog_use{"image_info", "Tab", "current_image_info_dialog",
                                                "current_image_info_done_btn"},
                                     dialog_use{"image_info_closed", "Tab", "current_image_info_dialog"},
                                     dialog_use{"authors", "w", "authors_dialog", "authors_dialog_done_btn"},
                                     dialog_use{"licence", "helps_version_btn", "disclaimer_dialog"},
                                     dialog_use{"help_text", "help_about_btn", "read_help_dialog"},
                                     dialog_use{"help_index", "helps_index_btn", "help_topic_index_dialog",
                                                "help_topic_index_dialog.Cancel"},
                                     dialog_use{"palette_editor", "e", "editpal_options_dialog"},
                                     dialog_use{"random_palette", "coloredit_rand_btn", "randmap_dialog"},
                                     dialog_use{"load_map", "l", "load_map_fsb"},
                                     dialog_use{"save_palette", "m", "save_palette_fsb"},
                                     dialog_use{"load_image", "r", "load_image_fsb"},
                                     dialog_use{"save_parameters", "b", "save_par_fsb"},
                                     dialog_use{"load_parameters", "Shift+2", "saved_cmd_fsb"},
                                     dialog_use{"transform_file", "3", "load_transform_fsb"},
                                     dialog_use{"question", "q", "modal_dialog"},
                                     dialog_use{"question_answered", "q", "modal_dialog",
                                                "modal_dialog.Cancel"}),
                     testing::Values(24, 8)),
    [](const testing::TestParamInfo<std::tuple<dialog_use, int>>& instance) {
        // GoogleTest needs a different name for each instance, such as image_info_24 and
        // image_info_closed_8, so the names in the table must not repeat and may hold only
        // letters, digits and underscores.
        return fmt::format("{}_{}", std::get<0>(instance.param).name, std::get<1>(instance.param));
    });

} // namespace
} // namespace varquin
