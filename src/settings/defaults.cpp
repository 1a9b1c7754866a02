/*
 * Puts settings back to the defaults held in their member initialisers. The full reset replaces
 * whole structs but leaves definitions, output, view window, type options and program settings
 * alone. The light reset is narrower and depends on `sphere`, which must be set before the call.
 */
#include "settings/user_settings.h"

namespace varquin {

void reset_light_defaults(three_d_settings& three_d) {
    using settings = three_d_settings;
    // A default-constructed struct has `sphere` false, so it supplies the planar values.
    const settings planar;
    for (int settings::*member :
         {&settings::x_rotation, &settings::y_rotation, &settings::z_rotation, &settings::x_scale,
          &settings::y_scale, &settings::roughness, &settings::waterline, &settings::perspective,
          &settings::x_shift, &settings::y_shift, &settings::x_trans, &settings::y_trans, &settings::light_x,
          &settings::light_y, &settings::light_z, &settings::smoothing, &settings::randomize,
          &settings::ambient, &settings::haze})
        three_d.*member = planar.*member;
    three_d.filltype = planar.filltype;
    three_d.background = planar.background;

    // `x_scale` keeps its planar 90, which here closes the latitude span from -90 to 90.
    if (three_d.sphere) {
        three_d.x_rotation = 180;
        three_d.y_rotation = 0;
        three_d.z_rotation = -90;
        three_d.y_scale = 100;
        three_d.filltype = fill_type::interpolated;
        three_d.light_y = 1;
    }
}

void reset_fractal_defaults(user_settings& settings, palette_state& colors) {
    settings.view = {};
    settings.iteration = {};
    settings.coloring = {};
    settings.julibrot = {};
    settings.three_d = {};
    // With 256 colours the range is 0 to 255.
    settings.cycling = {0, colors.num_colors - 1};
    settings.given = {};
    settings.source.image_3d_mode = false;
    settings.source.overlay = false;
    settings.source.lacks_fractal_info = false;
    settings.source.shows_transform = false;
    colors.colors_loaded = false;
    colors.palette_changed = palette_origin::unchanged;
}

} // namespace varquin
