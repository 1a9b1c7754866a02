/*
 * Runs the 3-D transform once for each eye pass that the stereo mode asks for. The first row of a
 * pass fixes the setup, opens the scene and Targa outputs and builds the painter and the surface;
 * that row and the later ones then go to the surface until the rows end, a key is pressed or an
 * output fails. The Targa output is shared by the passes, while the scene, painter and surface
 * belong to one pass.
 */
#include "threed/transform.h"

#include "base/file_names.h"
#include "threed/stereo_passes.h"
#include "threed/surface_pass.h"
#include "threed/targa_output.h"

namespace varquin {
namespace {

// Fixed point is too coarse for a viewer who is nearer than this.
constexpr int least_fixed_point_perspective = 80;

// A tiny picture needs less, but a saved entry with less could not be loaded again.
constexpr int least_coarse_option = 3;

surface_setup set_up_surface(const user_settings& settings, const height_field& source, extent image,
                             const eye_plotter& eye) {
    // The setup has its own copies of the settings and the source, so the adjustments below do not
    // reach the user's settings.
    surface_setup setup{settings.three_d, source, image, eye.offsets()};
    three_d_settings& three_d = setup.three_d;

    int& columns = setup.source.size.width;
    columns = std::min(columns, setup.image.width);
    // Coarse must leave at least one step in each direction, and never be zero. A wish for 20 with
    // an image 200 high and 10 columns gives min(20, 199, 9) = 9; a single column gives 0, raised
    // to 1.
    three_d.coarse = std::max(std::min({three_d.coarse, setup.image.height - 1, columns - 1}), 1);

    if (three_d.sphere && three_d.filltype == fill_type::light_before)
        three_d.filltype = fill_type::light_after;
    if (setup.writes_scene()) {
        setup.offsets = {};
        if (!three_d.sphere)
            three_d.perspective = 0;
    }
    // A perspective of 0 may use fixed point, as may 80 and more; 50, say, needs floating point.
    setup.fixed_point = !settings.iteration.float_flag && !setup.writes_scene() &&
                        (three_d.perspective == 0 || three_d.perspective >= least_fixed_point_perspective);
    return setup;
}

// The bytes of the row buffers, and of the triangles' span table as long as both fit into 64 KiB.
int work_area_size(const surface_setup& setup) {
    // The result is used for the debugging notice alone. With 2600 columns, 480 rows, flat filling
    // and neither sphere nor fractions, the rows take 62400 bytes and the spans 3840; the sum
    // passes 65536, so 62400 is returned.
    const fill_type fill = setup.three_d.filltype;
    const int rows =
        (24 + (setup.three_d.sphere ? 8 : 0) + (setup.source.has_fractions ? 1 : 0)) * setup.image.width;
    const int spans = fill == fill_type::interpolated || fill == fill_type::flat || is_lit(fill)
                          ? 8 * setup.image.height
                          : 0;
    return rows + spans > 65536 ? rows : rows + spans;
}

// Everything that lives for one eye's pass. It is set up by the first row, when the picture's size and
// colours are known.
class eye_pass {
public:
    eye_pass(const transform_job& job, const eye_plotter& eye, targa_output& targa)
        : job_(job), eye_(eye), targa_(targa) {}

    bool run() {
        bool going = true;
        const bool read = job_.read_rows([&](const height_field& source, const height_row& row) {
            // Going remembers a refusal of our own, so that it counts even if it came at the last
            // row and the reader still reports success.
            return going = (surface_ || start(source)) && draw(row);
        });
        // Either no row came or start() failed, so there is no drawing to finish.
        if (!surface_)
            return false;

        bool complete = read && going;
        if (scene_)
            complete &= scene_->finish(complete, job_.keys);
        // After a complete left pass the Targa file stays open for the right eye, whose start()
        // then finds it and draws into it. An incomplete pass finishes it at once, as a failure.
        const bool shares_targa = merges_eyes(job_.settings.three_d.stereo) && eye_.eye() == stereo_eye::left;
        return (complete && shares_targa) || (targa_.finish(complete) && complete);
    }

private:
    bool start(const height_field& source) {
        user_settings& settings = job_.settings;
        const surface_setup setup = set_up_surface(settings, source, job_.canvas.view_window().size(), eye_);
        // The user's setting gets the fitted value but at least 3: with 2 columns the pass works
        // with 1 and the setting becomes 3.
        settings.three_d.coarse = std::max(setup.three_d.coarse, least_coarse_option);

        if (setup.writes_scene()) {
            std::string& name = settings.output.ray_name;
            name = unique_output_name(name, ".ray", settings.program.overwrite);
            if (!scene_.emplace(setup, job_.colors.palette, name, job_.user).is_good())
                return false;
        }
        if (!targa_.start(eye_.eye(), setup.image) || job_.keys.key_pressed())
            return false;
        if (settings.program.debug == debug_mode::work_area_notice)
            job_.user.show_message(message_kind::notice,
                                   fmt::format("used {} of extra segment", work_area_size(setup)));

        // The Targa output must have been started by now, or image() would still be null. The
        // surface keeps a reference to the painter, so the painter comes first.
        painter_.emplace(setup, eye_, job_.colors, targa_.image(), job_.keys);
        surface_.emplace(setup, settings, job_.colors.num_colors, *painter_, scene_ ? &*scene_ : nullptr,
                         job_.user);
        return true;
    }

    bool draw(const height_row& row) {
        surface_->transform_line_3d(row);
        return !job_.keys.key_pressed() && (!scene_ || scene_->is_good());
    }

    const transform_job& job_;
    const eye_plotter& eye_;
    targa_output& targa_;
    // The surface uses the painter and the scene, so it is declared after them and destroyed
    // before them.
    std::optional<scene_output> scene_;
    std::optional<surface_painter> painter_;
    std::optional<surface_pass> surface_;
};

} // namespace

bool draw_transform(const transform_job& job) {
    // Lives across the passes, because it carries the open file or the saved ground from the left
    // eye to the right.
    targa_output targa(job.settings, job.keys, job.user);
    return run_stereo_passes(stereo_subject::surface, job.settings, job.canvas, job.colors, job.user,
                             [&](auto eyes) { return eye_pass(job, eyes.front(), targa).run(); });
}

} // namespace varquin
