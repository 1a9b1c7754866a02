// A parameter file, which is also the initialisation file, beside an image file "in.gif". Its first entry is
// loaded as from the entry list or, for a text of odd length, named on the command line; a text without
// entries is read as a command file instead. Then a small image is drawn with the settings.
#include "explorer/create_image.h"
#include "explorer/entry_list.h"
#include "explorer/parameter_entries.h"
#include "params/command_line.h"
#include "support/fuzz_program.h"

using namespace varquin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = as_text(data, size);
    if (!stays_inside(text))
        return 0;
    fresh_directory();
    write_input("fuzz.par", {data, size});
    write_input("varquin.ini", {data, size});
    write_flat_gif("in.gif"); // for options that ask for an image or its 3-D transform

    fuzz_program program;
    const std::vector<std::string> names = entry_list(std::string(text), program.user).sorted_names();
    if (!names.empty() && size % 2 == 0) {
        load_parameter_entry(program.state,
                             *entry_list(std::string(text), program.user).first_in_any_case(names.front()));
    } else {
        option_target target = options_of(program.state);
        target.first_init = true;
        const std::string argument = names.empty() ? "@fuzz.par" : "@fuzz.par/" + names.front();
        process_command_line(target, std::vector{argument});
        flag_for_recalculation(program.state);
    }
    create_image(program.state);
    return 0;
}
