// The colour tools of a program that has a numbered palette.
#pragma once

#include "explorer/color_tools.h"
#include "support/harness.h"
#include "support/palettes.h"

namespace varquin {

struct colors_fixture : testing::Test {
    colors_fixture() { program.state.colors.saved_palette = palette = numbered; }

    // The entries that are no longer as in `before`.
    std::vector<int> changed_since(const color_table& before) const {
        std::vector<int> entries;
        for (int i = 0; i < 256; ++i) {
            if (palette[i] != before[i])
                entries.push_back(i);
        }
        return entries;
    }

    const color_table numbered = numbered_palette();
    test_program program{"", small_canvas};
    palette_state& colors = program.state.colors;
    color_table& palette = colors.palette;
    cycle_range& range = program.state.settings.cycling;
    std::vector<std::string>& messages = program.user.messages;
    color_tools tools{program.state};
};

inline std::vector<int> entries_from(int first, int last) {
    std::vector<int> entries;
    for (int i = first; i <= last; ++i)
        entries.push_back(i);
    return entries;
}

} // namespace varquin
