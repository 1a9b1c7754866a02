// A parameter file: its first entry is loaded as from the entry list, or, when it has none, the whole text is
// read as a command file. Then a small image is drawn with the settings.
#include "explorer/create_image.h"
#include "explorer/entry_list.h"
#include "explorer/parameter_entries.h"
#include "params/command_file.h"
#include "support/fuzz_program.h"

using namespace varquin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = as_text(data, size);
    if (!stays_inside(text))
        return 0;
    fresh_directory();
    fuzz_program program;
    const entry_list entries(std::string(text), program.user);
    const std::vector<std::string> names = entries.sorted_names();
    if (names.empty()) {
        option_target target = options_of(program.state);
        run_command_file(target, text, option_mode::command_line);
        flag_for_recalculation(program.state);
    } else {
        load_parameter_entry(program.state, *entries.first_in_any_case(names.front()));
    }
    create_image(program.state);
    return 0;
}
