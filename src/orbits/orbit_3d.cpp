/*
 * Draws an orbit in space through one camera and one pen per eye, all fed by the same points. The
 * first orbit_skip_points points are only rotated and measured; the last of them centres every
 * camera on their box, and drawing starts with the next. A key makes the pass return false, while
 * the point limit or a lost point ends it as complete. No progress is saved, so a stopped picture
 * cannot be continued.
 */
#include "orbits/orbit_3d.h"

#include "orbits/orbit_camera.h"
#include "orbits/point_file.h"

namespace varquin {
namespace {

struct eye_view {
    // Refers to an element of the caller's span, which must outlive the views.
    const eye_plotter& plotter;
    orbit_camera camera;
    orbit_pen pen;
};

std::vector<eye_view> views_for(std::span<const eye_plotter> eyes, const calculation& calc) {
    const int num_colors = calc.image.num_colors;
    std::vector<eye_view> views;
    for (const eye_plotter& eye : eyes)
        views.push_back(
            {eye, {calc.settings, calc.image, eye.offsets()}, {num_colors, num_colors > 2 ? 2 : 1}});
    return views;
}

} // namespace

template <class Real>
bool draw_orbit_pass(calculation& calc, const orbit_plan<Real>& plan, std::span<const eye_plotter> eyes,
                     const point_painter& paint) {
    const orbit_screen<Real> screen(calc.image);
    std::vector<eye_view> views = views_for(eyes, calc);
    // The second picture of a photo pair is of the same points.
    point_file file(calc.settings.options.orbitsave && eyes.front().eye() != stereo_eye::right, calc.user);
    orbit_point<Real> at = plan.orbit_start;
    orbit_extent box;

    // With maxiter 3 there are 120 points, so a skip of 100 leaves 20 to draw; with maxiter 2 all
    // 80 are skipped.
    for (std::int64_t count = 1; count <= std::int64_t{calc.image.maxiter} * 40; ++count) {
        if (calc.keys.key_pressed_after(work_per_point))
            return false;
        plan.orbit_routine(at); // in space, only the number of points ends an orbit
        file.write(at.x, at.y, at.z);
        // One eye is enough: before center_on the matrix holds only the rotation, which does not
        // depend on the eye.
        if (count <= plan.orbit_skip_points)
            box.learn(views.front().camera.rotated(at));

        for (auto& [plotter, camera, pen] : views) {
            // Skipped points count too: at a skip of 100 the first colour covers points 101 to
            // 1000, and point 1001 takes the next.
            pen.count_point();
            if (count == plan.orbit_skip_points)
                camera.center_on(box);
            if (count <= plan.orbit_skip_points)
                continue;
            const landing place = camera.place(at, screen);
            if (place.lost)
                return true;
            if (!paint)
                pen.draw_to(place, plan.orbit_connect, plotter);
            else if (place.pixel)
                paint(*place.pixel, plotter);
        }
    }
    return true;
}

template bool draw_orbit_pass(calculation&, const orbit_plan<double>&, std::span<const eye_plotter>,
                              const point_painter&);
template bool draw_orbit_pass(calculation&, const orbit_plan<fixed_real>&, std::span<const eye_plotter>,
                              const point_painter&);

image_status draw_in_space(calculation& calc, stereo_subject subject, const stereo_drawing& draw) {
    return run_stereo_passes(subject, calc.settings, calc.canvas, calc.colors, calc.user, draw)
               ? image_status::complete
               : image_status::not_resumable;
}

} // namespace varquin
