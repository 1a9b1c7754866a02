/*
 * Prepares the colours for a 3-D picture, then calls the drawing function once or twice with
 * plotters for the eyes it is to draw. A given colour map is loaded first, and balanced if both
 * eyes share one picture. The stereo mode and the subject then choose the passes, and one that
 * does not finish ends the run.
 */
#include "threed/stereo_passes.h"

#include "base/convert.h"
#include "palette/map_file.h"

namespace varquin {
namespace {

// A percentage may exceed 100: 150 percent of 200 gives 300, which is held at 255.
std::uint8_t dimmed(std::uint8_t component, int percent) {
    return static_cast<std::uint8_t>(std::clamp(saturate(percent / 100.0 * component), 0, 255));
}

void balance_for_glasses(const three_d_settings& three_d, palette_state& colors) {
    // These entries are set before the loop, so that the brightness settings act on them too.
    if (three_d.stereo == stereo_mode::superimpose && colors.num_colors < 256) {
        colors.palette[1] = {0, 0, 255};
        colors.palette[2] = {255, 0, 0};
        colors.palette[3] = {255, 0, 255};
    }
    for (rgb& color : colors.palette) {
        color.red = dimmed(color.red, three_d.red_bright);
        color.blue = dimmed(color.blue, three_d.blue_bright);
    }
}

void load_given_map(const user_settings& settings, palette_state& colors, host& user) {
    if (!colors.map_given)
        return;
    // After a failed load the undimmed colours are put back before balancing, as 80 percent
    // applied twice would leave 64.
    const bool loaded = read_map_file(colors.map_file_name, settings.program.fractdir, colors, user);
    if (merges_eyes(settings.three_d.stereo)) {
        // The palette may still be dimmed from the picture before.
        if (!loaded)
            colors.palette = colors.saved_palette.value_or(colors.palette_backup);
        balance_for_glasses(settings.three_d, colors);
    }
    user.store_palette();
}

} // namespace

bool run_stereo_passes(stereo_subject subject, const user_settings& settings, pixel_canvas& canvas,
                       palette_state& colors, host& user, const stereo_drawing& draw) {
    const stereo_mode stereo = settings.three_d.stereo;
    const auto plotter = [&](stereo_eye eye) {
        return eye_plotter(settings.three_d, eye, canvas, colors.num_colors,
                           subject == stereo_subject::ifs ? stereo_overlap::accumulate
                                                          : stereo_overlap::replace);
    };
    // The plotters last just for the call, so `draw` must not keep the span. The picture is shown
    // even when the pass was stopped.
    const auto run_pass = [&](auto... eyes) {
        const bool finished = draw(std::array{plotter(eyes)...});
        user.show_picture();
        return finished;
    };

    load_given_map(settings, colors, user);
    if (stereo == stereo_mode::none)
        return run_pass(stereo_eye::none);
    if (merges_eyes(stereo) && subject == stereo_subject::surface)
        return run_pass(stereo_eye::left) && run_pass(stereo_eye::right);
    if (merges_eyes(stereo))
        return run_pass(stereo_eye::left, stereo_eye::right);

    if (!run_pass(stereo_eye::left))
        return false;
    // The user is told before the canvas is cleared, while the left image is still there.
    user.acknowledge("First (Left Eye) image is complete");
    canvas.clear_image();
    if (!run_pass(stereo_eye::right))
        return false;
    user.acknowledge("Second image (right eye) is ready");
    return true;
}

} // namespace varquin
