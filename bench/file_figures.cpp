// Saving and loading the largest image, against giflib on the same pixels, and drawing a file in 3-D.
#include "explorer/load_image.h"
#include "explorer/save_image.h"
#include "figures.h"
#include "imagefile/tiles.h"
#include "support/gif_judge.h"
#include "support/harness.h"

#include <filesystem>

namespace varquin {
namespace {

double saving(benchmark::State& rounds) {
    test_program program(seahorse, max_image_size);
    const picture image = program.draw();
    return ratio_of_best(
        rounds, [&] { return seconds_of([&] { save_image(program.state, "ours.gif"); }); },
        [&] { return seconds_of([&] { write_with_giflib("theirs.gif", image, grey_ramp()); }); });
}

double loading(benchmark::State& rounds) {
    test_program program(seahorse, max_image_size);
    program.draw();
    save_image(program.state, "ours.gif");
    const auto load = [&] { load_image(program.state, "ours.gif", [](extent) { return true; }); };
    return ratio_of_best(
        rounds, [&] { return seconds_of(load); },
        [] { return seconds_of([] { read_with_giflib("ours.gif"); }); });
}

// Saves a landscape of that size, and returns the options that transform it.
std::string landscape(extent size) {
    const std::string name = "land" + std::to_string(size.width) + ".gif";
    if (!std::filesystem::exists(name)) {
        test_program program("type=plasma rseed=1", size);
        program.draw();
        save_image(program.state, name);
    }
    return "3d=yes filename=" + name;
}

double longest_wait_of_all_fills(benchmark::State& rounds) {
    double longest = 0;
    while (rounds.KeepRunning()) {
        for (int fill = -1; fill <= 6; ++fill) {
            const std::string options = landscape(max_image_size) + " filltype=" + std::to_string(fill);
            longest = std::max(longest, longest_wait_for_poll(options, max_image_size));
        }
    }
    return longest;
}

// With each kind of Targa file and the two longest kinds of scene. A drawing that the key does not stop, with
// `preview=yes`, writes its files to the end; the others are stopped and end the files that they have begun.
double longest_wait_with_output_files(benchmark::State& rounds) {
    const std::string land = landscape(max_image_size) + " filltype=2 overwrite=yes ";
    const std::string overlay = "targa_out=yes targa_overlay=yes lightname=ground.tga";
    longest_wait_for_poll(land + "preview=yes targa_out=yes lightname=ground.tga", max_image_size);
    double longest = 0;
    while (rounds.KeepRunning()) {
        for (const std::string& output : std::initializer_list<std::string>{
                 "targa_out=yes", "targa_out=yes preview=yes", overlay, overlay + " preview=yes",
                 "targa_out=yes stereo=3", "ray=6 coarse=500", "ray=6 coarse=500 preview=yes",
                 "ray=1 coarse=500"})
            longest = std::max(longest, longest_wait_for_poll(land + output, max_image_size));
    }
    return longest;
}

// Four tiles of the largest size into one file.
double longest_wait_joining_tiles(benchmark::State& rounds) {
    const std::string land = landscape(max_image_size).substr(std::string_view("3d=yes filename=").size());
    for (const char* tile : {"frmig_00.gif", "frmig_10.gif", "frmig_01.gif", "frmig_11.gif"})
        std::filesystem::copy_file(land, tile, std::filesystem::copy_options::overwrite_existing);
    double longest = 0;
    while (rounds.KeepRunning()) {
        recording_host user;
        longest = std::max(longest, longest_wait_for_poll(user, [&] { make_mig(2, 2, "", user); }));
        if (user.messages.back() != "File fractmig.gif has been created\n")
            throw std::runtime_error("the tiles were not joined");
    }
    return longest;
}

} // namespace

void add_file_figures() {
    const goal no_slower{goal::at_most, 1, "x giflib's time"};
    add_figure("Saving a 2048 x 2048 GIF", no_slower, saving);
    add_figure("Loading it", no_slower, loading);
    add_growth_figure("The 3-D transform",
                      [](extent size) { return drawing(landscape(size) + " filltype=2", size)(); });
    add_figure("Longest wait between looks for a key, 3-D at 2048 x 2048", {goal::at_most, 50, "ms"},
               longest_wait_of_all_fills, 1);
    add_figure("Longest wait between looks for a key, 3-D with Targa and scene files at 2048 x 2048",
               {goal::at_most, 50, "ms"}, longest_wait_with_output_files, 1);
    add_figure("Longest wait between looks for a key, joining four tiles of 2048 x 2048",
               {goal::at_most, 50, "ms"}, longest_wait_joining_tiles);
}

} // namespace varquin
