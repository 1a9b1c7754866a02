// The fuzz targets of the definition files: the text is a formula, IFS or L-system file, whose first listed
// entry is chosen as from the entry list and drawn on a small canvas.
#pragma once

#include "explorer/create_image.h"
#include "explorer/definitions.h"
#include "support/fuzz_program.h"

namespace varquin {

inline void draw_first_definition(definition_kind kind, std::string_view type_options,
                                  std::string_view text) {
    fresh_directory();
    static constexpr std::array file_names{"fuzz.frm", "fuzz.ifs", "fuzz.l"};
    const std::string file = file_names[static_cast<int>(kind)];
    write_input(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});

    fuzz_program program;
    program.set(type_options);
    const std::vector<std::string> names = entry_list(std::string(text), program.user).sorted_names();
    set_definition_file(program.state, kind, file);
    const bool loaded = choose_definition(program.state, kind, names.empty() ? "" : names.front());
    program.user.expect_reason(loaded);
    if (loaded)
        create_image(program.state);
}

} // namespace varquin
