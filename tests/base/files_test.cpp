#include "base/file_names.h"
#include "base/files.h"
#include "support/full_disk.h"
#include "support/harness.h"

namespace varquin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

TEST(file_names, the_next_name_keeps_its_length_where_it_can) {
    for (const auto& [name, next] : {std::pair("fract001.gif", "fract002.gif"),
                                     {"fract099", "fract100"},
                                     {"fract999", "frac1000"},
                                     {"image.gif", "imag1.gif"},
                                     {"dir/9.gif", "dir/10.gif"},
                                     {"a.b/", "a.b/1"}})
        EXPECT_EQ(next_save_name(name), next);
}

TEST(file_names, an_output_name_avoids_existing_files_unless_they_may_be_overwritten) {
    const scratch_directory scratch;
    write_text("fract001.gif", "");
    write_text("fract002.gif", "");
    EXPECT_EQ(unique_output_name("./fract001", ".gif", false), "./fract003.gif");
    EXPECT_EQ(unique_output_name("./fract001", ".gif", true), "./fract001.gif");
}

TEST(file_names, a_path_into_the_shipped_files_is_told_from_the_users_own) {
    const scratch_directory scratch;
    const std::string shipped = shipped_data_directory();
    std::filesystem::create_directory_symlink(shipped, "link");
    for (const auto& [path, is_shipped] : {std::pair<std::string, bool>(shipped, true),
                                           {shipped + "/help/../new.map", true},
                                           {std::filesystem::relative(shipped) / "quilvern.par", true},
                                           {"link/ember.map", true},
                                           {shipped + "x/quilvern.par", false},
                                           {"quilvern.par", false}})
        EXPECT_EQ(is_shipped_file(path), is_shipped) << path;
}

TEST(file_names, the_users_own_directory_lists_the_shipped_files_that_none_of_theirs_hides) {
    const scratch_directory scratch;
    const std::string own = scratch.path();
    const std::string shipped = shipped_data_directory();
    write_text("ember.map", "");
    std::filesystem::create_directory("sub");

    const std::vector<std::string> listed = shipped_files_listed_in(own + '/', "*.map", own);
    EXPECT_THAT(listed, AllOf(Contains("dusk.map"), Not(Contains("ember.map")), Each(EndsWith(".map"))));
    EXPECT_THAT(shipped_files_listed_in("sub", "*.map", own), IsEmpty());
    EXPECT_THAT(shipped_files_listed_in(shipped, "*.map", shipped), IsEmpty());

    for (const auto& [path, opened] : {std::pair(own + "/dusk.map", shipped + "/dusk.map"),
                                       {own + "/ember.map", own + "/ember.map"},
                                       {own + "/sub/dusk.map", own + "/sub/dusk.map"},
                                       {own + "/none.map", own + "/none.map"}})
        EXPECT_EQ(chosen_file_path(path, own), opened) << path;
}

TEST(files, a_failed_write_leaves_the_old_file_and_nothing_else) {
    const scratch_directory scratch;
    write_text("kept", "old");

    const bool replaced = [] {
        const full_disk disk(100);
        return replace_file("kept", std::string(1000, 'x'));
    }();

    EXPECT_FALSE(replaced);
    EXPECT_EQ(text_of("kept"), "old");
    EXPECT_TRUE(replace_file("kept", "new"));
    EXPECT_EQ(read_file("kept"), "new");
    EXPECT_THAT(scratch.file_names(), ElementsAre("kept"));
    EXPECT_EQ(read_file("."), std::nullopt);
}

} // namespace
} // namespace varquin
