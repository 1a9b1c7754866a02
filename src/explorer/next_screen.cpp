#include "explorer/next_screen.h"

#include "explorer/create_image.h"
#include "fractals/cellular.h"

namespace varquin {

void run_cellular_next_screens(explorer& state) {
    calc_progress& progress = state.progress;
    if (state.settings.iteration.fractal_type != fractal_id::cellular ||
        progress.calc_state < image_status::resumable)
        return;

    // An interrupted screen is finished first, since only then does its last row hold a generation.
    if (progress.calc_state != image_status::resumable)
        progress.resume_data = cellular_resume_data(state.canvas.image_height() - 1);
    progress.calc_state = image_status::resumable;
    state.settings.options.cellular_next_screen = true;
    create_image(state);
    state.settings.options.cellular_next_screen = false;
}

} // namespace varquin
