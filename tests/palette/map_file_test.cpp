#include "palette/colors_fixture.h"
#include "palette/map_file.h"
#include "support/full_disk.h"

namespace varquin {
namespace {

using testing::ElementsAre;

struct map_file : colors_fixture {
    scratch_directory scratch;
};

TEST_F(map_file, odd_lines_still_take_an_entry) {
    const std::string folder(220, 'x');
    std::filesystem::create_directory(folder);
    write_text(folder + "/odd.map", "1 2 3\n10\n300 -1 17 text\n\n4 5 6" + std::string(94, ' ') + "7 8 9\n");
    tools.load_map(folder + "/odd");
    EXPECT_THAT(std::vector(palette.begin(), palette.begin() + 7),
                ElementsAre(rgb{1, 2, 3}, rgb{10, 2, 3}, rgb{44, 255, 17}, rgb{44, 255, 17}, rgb{4, 5, 6},
                            rgb{7, 8, 9}, rgb{40, 40, 40}));
    EXPECT_EQ(colors.saved_palette, palette);
    EXPECT_EQ(colors.map_file_name, folder + "/odd");
}

TEST_F(map_file, what_cannot_be_read_changes_nothing) {
    std::filesystem::create_directory("folder.map");
    tools.load_map("folder.map");
    tools.load_map("missing");
    EXPECT_THAT(messages,
                ElementsAre("Could not load color map folder.map", "Could not load color map missing"));
    EXPECT_EQ(palette, numbered);
    EXPECT_FALSE(colors.map_given);
}

TEST_F(map_file, a_failed_save_is_reported_and_leaves_the_old_file) {
    ASSERT_TRUE(save_palette("mine", colors, program.user));
    palette.fill({});

    {
        const full_disk disk(1000);
        EXPECT_FALSE(save_palette("mine", colors, program.user));
    }
    EXPECT_THAT(messages, ElementsAre("Cannot write to \"mine\".\n"));
    EXPECT_EQ(text_of("mine"), map_text(numbered));
    EXPECT_THAT(scratch.file_names(), ElementsAre("mine"));
}

} // namespace
} // namespace varquin
