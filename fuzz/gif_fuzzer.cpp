// A GIF file with its record and blocks, loaded as "Load image from file" does, and continued when it says
// that it can be. Then a file of odd length is drawn through the 3-D transform, and the settings of any other
// are calculated afresh. In a file whose length leaves 2 or 3 divided by 4, every question is asked and
// answered with Cancel.
#include "explorer/create_image.h"
#include "explorer/load_image.h"
#include "support/fuzz_program.h"

using namespace varquin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fresh_directory();
    write_input("in.gif", {data, size});
    fuzz_program program;
    if (size % 4 >= 2) {
        program.set("verbose=yes");
        program.user.reply = answer::cancel;
    }
    load_image(program.state, "in.gif", [](extent) { return true; });
    program.user.expect_reason(program.state.image_on_screen);
    if (program.state.progress.calc_state == image_status::resumable) {
        program.user.polls = 0;
        create_image(program.state);
    }

    if (size % 2 == 1) {
        fuzz_program transforming;
        transforming.set("3d=yes filename=in.gif");
        create_image(transforming.state);
    } else if (program.state.image_on_screen) {
        program.user.polls = 0;
        flag_for_recalculation(program.state);
        create_image(program.state);
    }
    return 0;
}
