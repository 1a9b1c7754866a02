// Saving and loading the largest image, against giflib on the same pixels.
#include "explorer/load_image.h"
#include "explorer/save_image.h"
#include "figures.h"
#include "support/gif_judge.h"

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

} // namespace

void add_file_figures() {
    const goal no_slower{goal::at_most, 1, "x giflib's time"};
    add_figure("Saving a 2048 x 2048 GIF", no_slower, saving);
    add_figure("Loading it", no_slower, loading);
}

} // namespace varquin
