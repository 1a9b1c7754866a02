/*
 * Builds the sliders for a plane or a sphere from tables, then decides whether light settings are
 * needed before drawing. One table is specific to the shape and the other is shared, and
 * add_scales() turns their rows into bound sliders. Rows that do not apply to ray trace output are
 * left off the screen. done() looks at choices stored by earlier dialogs to pick between the light
 * source dialog and the transform itself.
 */
#include "dialogs/transform/three_d_dialog.h"
#include "dialogs/transform/transform_dialogs.h"
#include "explorer/transform_file.h"

namespace varquin {
namespace {

using settings = three_d_settings;

// A row marked without_scene is shown only while the ray trace format is none.
enum class scale_use { always, without_scene };

struct scale_row {
    const char* name;
    const char* title;
    int minimum;
    int maximum;
    // A pointer to member lets the tables be constants that belong to no dialog; setting_scale
    // applies it to the working copy of the one being built.
    int settings::*member;
    scale_use use = scale_use::always;
};

using enum scale_use;

// clang-format off
constexpr scale_row sphere_scales[] = {
    {"planar_long_start_scale", "Longitude start (degrees)",    0,    359,  &settings::x_rotation},
    {"planar_long_stop_scale",  "Longitude stop (degrees)",     -180, 180,  &settings::y_rotation},
    {"planar_lat_start_scale",  "Latitude start (degrees)",     -180, 180,  &settings::z_rotation},
    {"planar_lat_stop_scale",   "Latitude stop (degrees)",      -180, 180,  &settings::x_scale},
    {"planar_radius_pct_scale", "Radius scaling factor in pct", 0,    1000, &settings::y_scale},
};

// These rows use the same five members as the sphere table, with other meanings. For instance,
// x_scale is the latitude stop of a sphere but the X scaling of a plane, so a value set for one
// shape makes little sense for the other.
constexpr scale_row plane_scales[] = {
    {"planar_x_rot_scale",   "X-axis rotation in degrees",   -359,  359,  &settings::x_rotation, without_scene},
    {"planar_y_rot_scale",   "Y-axis rotation in degrees",   -359,  359,  &settings::y_rotation, without_scene},
    {"planar_z_rot_scale",   "Z-axis rotation in degrees",   -359,  359,  &settings::z_rotation, without_scene},
    {"planar_x_scale_scale", "X-axis scaling factor in pct", -1000, 1000, &settings::x_scale},
    {"planar_y_scale_scale", "Y-axis scaling factor in pct", -1000, 1000, &settings::y_scale},
};

constexpr scale_row shared_scales[] = {
    {"planar_rough_scale",        "Surface Roughness scaling factor in pct",     -1000, 1000, &settings::roughness},
    {"planar_water_scale",        "Water Level (min. color value)",              0,     255,  &settings::waterline},
    {"planar_perspective_scale",  "Perspective distance",                        0,     999,  &settings::perspective,      without_scene},
    {"planar_x_shift_scale",      "X shift with perspective (positive = right)", -100,  100,  &settings::x_shift,          without_scene},
    {"planar_y_shift_scale",      "Y shift with perspective (positive = up   )", -100,  100,  &settings::y_shift,          without_scene},
    {"planar_x_adjust_scale",     "Non-perspective X adjust (positive = right)", -100,  100,  &settings::x_trans,          without_scene},
    {"planar_y_adjust_scale",     "Non-perspective Y adjust (positive = up)",    -100,  100,  &settings::y_trans,          without_scene},
    {"planar_first_color_scale",  "First transparent color",                     0,     255,  &settings::transparent,      without_scene},
    {"planar_last_color_scale",   "Last transparent color",                      0,     255,  &settings::transparent_high, without_scene},
    {"planar_random_color_scale", "Randomize Colors (0 = no)",                   0,     7,    &settings::randomize},
};
// clang-format on

class three_d_planar_dialog : public transform_step_dialog {
public:
    three_d_planar_dialog(workspace& owner, bool sphere)
        : transform_step_dialog(
              owner,
              {"three_d_planar_dialog_shell", "three_d_planar_dialog",
               sphere ? "Three Dimensional Sphere Parameters" : "Three Dimensional Planar Parameters", 8}),
          sphere_(sphere) {
        // The order of the rows decides the layout, since in_two_columns() deals them out
        // alternately. With all fifteen shown, eight land on the left and seven on the right.
        std::vector<field> scales;
        // Both tables must have the same number of rows. With different lengths the conditional
        // would yield a bare pointer, which cannot become a span, and this would not compile.
        add_scales(sphere ? sphere_scales : plane_scales, scales);
        add_scales(shared_scales, scales);
        const field content =
            rows("planar_dialog_scale_form",
                 {label("three_d_planar_sphere_hdr_1",
                        sphere ? "Sphere is on its side; North pole to right"
                               : "Pre-rotation X axis is screen top; Y axis is left side"),
                  label("three_d_planar_sphere_hdr_2",
                        sphere ? "Long. 180 is top, 0 is bottom; Lat. -90 is left, 90 is right"
                               : "Pre-rotation Z axis is coming at you out of the screen!"),
                  in_two_columns("planar_dialog_columns", scales)});
        build(framed("planar_dialog_scale_frame", "", "", content),
              {.help = "three_d_planar_help_btn",
               .reset = "three_d_planar_reset_btn",
               .defaults = "three_d_planar_dialog_dflt_btn",
               .cancel = "three_d_planar_dialog_cancel_btn",
               .done = "three_d_planar_done_btn"});
    }

private:
    // A setting whose scale is left out is bound all the same, so that Defaults reaches it.
    void add_scales(std::span<const scale_row> table, std::vector<field>& scales) {
        for (const scale_row& row : table) {
            // Creating the slider also binds its member, so this stays outside the test below.
            // Moved inside it, a hidden setting would no longer be stored.
            const field slider = setting_scale(row.name, row.title, row.minimum, row.maximum, row.member);
            // With a ray trace format chosen, a plane shows five sliders, two of its own and three
            // shared. A sphere shows eight, because none of its own rows are hidden.
            if (row.use == always || work.state.settings.three_d.ray == scene_format::none)
                scales.push_back(slider);
        }
    }

    three_d_values defaults() const override {
        three_d_values values;
        // Set before the reset, so that the light defaults are worked out for the right shape.
        // This dialog does not bind the sphere setting, so the assignment never reaches the stored
        // settings.
        values.sphere = sphere_;
        reset_light_defaults(values);
        return values;
    }

    void done() override {
        // The output, fill and ray trace choices are not bound here; they belong to other dialogs
        // that may be open at the same time. Reading the stored state gives their present values,
        // where the working copy could be out of date.
        const three_d_values now = current();
        // Any one of the three is enough to ask for light settings. Only an unlit fill with
        // neither Targa nor ray trace output goes straight to the transform.
        if (now.targa_out || is_lit(now.filltype) || now.ray != scene_format::none)
            show_light_source_dialog(work);
        else
            transform_file(work.state);
    }

    // The shape this dialog was built for. It must agree with the table chosen in the constructor,
    // so it does not follow later changes to the setting.
    bool sphere_;
};

} // namespace

// The labels and sliders are fixed at construction, so a new dialog is made with the shape that is
// stored at this moment.
void show_three_d_planar_dialog(workspace& work) {
    work.app.fresh<three_d_planar_dialog>(work, work.state.settings.three_d.sphere).open();
}

} // namespace varquin
