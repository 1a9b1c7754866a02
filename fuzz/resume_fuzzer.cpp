// The resume data of an interrupted image, in an otherwise sound file of one of the types that keep their
// own: the first byte chooses the type, the rest is the data. The image is loaded and continued.
#include "explorer/create_image.h"
#include "explorer/load_image.h"
#include "explorer/save_image.h"
#include "imagefile/gif_writer.h"
#include "imagefile/parameter_blocks.h"
#include "support/fuzz_program.h"

#include <array>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

using namespace varquin;

namespace {

// Each interrupted early, so that its record says "resumable".
constexpr std::array interrupted_images{
    "type=mandel passes=1",
    "type=mandel passes=2",
    "type=mandel passes=g",
    "type=mandel passes=b",
    "type=mandel passes=t",
    "type=julia symmetry=xyaxis",
    "type=bifurcation function=ident",
    "type=popcorn",
    "type=diffusion",
    "type=cellular",
    "type=lorenz",
    "type=test",
    "type=plasma",
    "type=lyapunov",
};

bytes file_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The records of the interrupted images, made once.
const std::vector<fractal_info>& records() {
    static const std::vector<fractal_info> made = [] {
        std::vector<fractal_info> infos;
        for (const char* options : interrupted_images) {
            fresh_directory();
            fuzz_program program;
            program.set(options);
            program.user.polls_before_key = 2;
            create_image(program.state);
            program.user.polls_before_key = std::numeric_limits<int>::max();
            save_image(program.state, "seed.gif");
            const std::optional<image_parameters> found = locate_fractal_info(file_of("seed.gif"));
            fractal_info info = from_file_form(found->record);
            info.calc_state = image_status::resumable;
            infos.push_back(info);
        }
        return infos;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fractal_info& info = records()[data[0] % records().size()];
    fresh_directory();

    gif_writer writer({info.canvas_size}, default_palette());
    const bytes row(info.canvas_size.width, 0);
    for (int y = 0; y < info.canvas_size.height; ++y)
        writer.write_pixels(row);
    bytes blocks;
    append_parameter_blocks(blocks, info, {data + 1, size - 1});
    write_input("in.gif", std::move(writer).finish(blocks));

    fuzz_program program;
    load_image(program.state, "in.gif", [](extent) { return true; });
    if (program.state.progress.calc_state == image_status::resumable)
        create_image(program.state);
    return 0;
}
