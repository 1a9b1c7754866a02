// A Targa file for the 3-D transform to draw over.
#include "explorer/create_image.h"
#include "support/fuzz_program.h"

using namespace varquin;

// Empties the directory, writes a flat GIF and the input as `fract001.tga`, draws the one over the
// other in 3-D, and tells `expect_reason` whether the picture was completed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fresh_directory();
    write_flat_gif("in.gif");
    write_input("fract001.tga", {data, size});
    fuzz_program program;
    program.set("3d=yes filename=in.gif targa_out=yes targa_overlay=yes");
    create_image(program.state);
    program.user.expect_reason(program.state.progress.calc_state == image_status::complete);
    return 0;
}
