/*
 * Plays the chaos game: a point is sent through one randomly chosen affine map after another, and
 * the places where it lands are painted. ifs_calc loads the entry and picks the routine for the
 * plane or for space. Both build a chaos_game from the coefficients and then alternate step and
 * paint. The order matters, because paint may take its colour from the map that the latest step
 * chose. The plane is looped over here, while in space draw_orbit_pass gets the game as two
 * callbacks.
 */
#include "orbits/ifs.h"

#include "engine/random_numbers.h"
#include "orbits/ifs_file.h"
#include "orbits/orbit_3d.h"
#include "orbits/orbit_screen.h"
#include "orbits/point_file.h"

#include <cstdlib>

namespace varquin {
namespace {

// A map of the plane is one of space that keeps z at 0.
template <class Real>
struct ifs_map {
    std::array<std::array<Real, 4>, 3> rows{}; // of the matrix, each with its translation
    Real running_sum{};                        // of the probabilities up to this map's

    orbit_point<Real> operator()(const orbit_point<Real>& p) const {
        const auto coordinate = [&](const std::array<Real, 4>& row) {
            return row[0] * p.x + row[1] * p.y + row[2] * p.z + row[3];
        };
        return {coordinate(rows[0]), coordinate(rows[1]), coordinate(rows[2])};
    }
};

// Every game makes the same choices.
template <class Real>
class chaos_game {
public:
    chaos_game(const ifs_definition& system, const calculation& calc)
        : canvas_(calc.canvas), image_(calc.image),
          colors_by_map_(saturate(calc.settings.iteration.params[0]) != 0) {
        const int dimensions = system.ifs_is_3d ? 3 : 2;
        Real sum{};
        for (auto number = system.ifs_coefficients.begin(); number != system.ifs_coefficients.end();) {
            ifs_map<Real> map;
            // In the plane the numbers 0 to 3 land in rows[0][0], rows[0][1], rows[1][0] and
            // rows[1][1]. The third row stays zero, which is what keeps z at 0.
            for (int i = 0; i < dimensions * dimensions; ++i)
                map.rows[i / dimensions][i % dimensions] = *number++;
            for (int i = 0; i < dimensions; ++i)
                map.rows[i][3] = *number++;
            const float probability = *number++;
            map.running_sum = sum = sum + probability;
            // With probabilities 0.5, 0.49 and 0 and a chance of 0.995, no running sum reaches the
            // chance. Floating point then falls back on the second map, since the third has no
            // share, but fixed point falls back on the third.
            if (is_fixed_point<Real> || probability != 0)
                last_resort_ = maps_.size();
            maps_.push_back(map);
        }
        std::srand(1);
    }

    // Picks the first map whose running sum reaches the chance. For shares of 0.2, 0.3 and 0.5 the
    // sums are 0.2, 0.5 and 1, so a chance of 0.4 picks the second map. The search stops at the
    // last resort, so the index stays in range even if the sums fall short.
    void step(orbit_point<Real>& p) {
        const Real chance = random_fraction();
        for (chosen_ = 0; chosen_ < last_resort_ && maps_[chosen_].running_sum < chance;)
            ++chosen_;
        p = maps_[chosen_](p);
    }

    // In the colour of the map chosen last, or by hits.
    template <class Plotter>
    void paint(point pixel, const Plotter& plotter) const {
        // Adding one keeps the maps off colour 0. A result that reaches the number of colours is
        // not plotted at all, rather than wrapped round.
        const int color = (static_cast<int>(chosen_) & image_.color_mask()) + 1;
        if (!colors_by_map_)
            plot_color_step(pixel, canvas_, image_.num_colors, plotter);
        else if (color < image_.num_colors)
            plotter.plot(pixel.x, pixel.y, color);
    }

private:
    static Real random_fraction() {
        constexpr int largest = 0x7fff;
        const int number = random_15_bits();
        // The integer quotient 65536 / 32767 is 2, so the number 32767 becomes 65534 / 65536, just
        // below 1. In floating point it becomes exactly 1.
        if constexpr (is_fixed_point<Real>)
            return fixed_real::from_bits(number * ((1 << fixed_real::shift) / largest));
        else
            return static_cast<double>(number) / largest;
    }

    const pixel_canvas& canvas_;
    const image_constants& image_;
    bool colors_by_map_;
    std::vector<ifs_map<Real>> maps_;
    std::size_t last_resort_ = 0; // takes what the probabilities leave of 1
    std::size_t chosen_ = 0;
};

// Always in fixed point.
image_status ifs_2d(calculation& calc, const ifs_definition& system) {
    const image_constants& image = calc.image;
    const orbit_screen<fixed_real> screen(image);
    const symmetric_plotter plotter(flat_symmetry(calc), calc.canvas);
    point_file file(calc.settings.options.orbitsave, calc.user);
    chaos_game<fixed_real> game(system, calc);
    orbit_point<fixed_real> at;

    const double area = static_cast<double>(image.image_width) * image.image_height;
    // The number of steps grows with the area, so that larger images are filled as densely. At 640
    // by 480 with a maxiter of 150 it is about 210,650.
    for (auto left = saturate<std::int64_t>(image.maxiter * (1024 * area) / 224000); left > 0; --left) {
        if (calc.keys.key_pressed_after(work_per_point))
            return image_status::not_resumable;
        game.step(at);
        // The file gets the point before it is placed, so it also holds points that fall outside
        // the image.
        file.write(at.x, at.y);
        const landing place = screen.place(at.x, at.y);
        if (place.lost)
            break;
        if (place.pixel)
            game.paint(*place.pixel, plotter);
    }
    return image_status::complete;
}

template <class Real>
image_status ifs_3d(calculation& calc, const ifs_definition& system) {
    const auto subject = calc.row.type == fractal_id::ifs3d ? stereo_subject::ifs : stereo_subject::orbit;
    return draw_in_space(calc, subject, [&](std::span<const eye_plotter> eyes) {
        // Made inside the callback, so that each call starts from the same seed and the same
        // origin.
        chaos_game<Real> game(system, calc);
        const auto step = [&](orbit_point<Real>& p) {
            game.step(p);
            return false;
        };
        return draw_orbit_pass<Real>(calc, {.orbit_routine = step, .orbit_start = {}}, eyes,
                                     [&](point pixel, const eye_plotter& eye) { game.paint(pixel, eye); });
    });
}

} // namespace

image_status ifs_calc(calculation& calc) {
    const std::optional<ifs_definition> system = load_ifs(calc.settings, calc.user);
    if (!system)
        return image_status::parameters_changed;
    if (!system->ifs_is_3d)
        return ifs_2d(calc, *system);
    return calc.image.use_float ? ifs_3d<double>(calc, *system) : ifs_3d<fixed_real>(calc, *system);
}

} // namespace varquin
