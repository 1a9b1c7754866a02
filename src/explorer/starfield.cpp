/*
 * Replaces each pixel by a star or by background, with a chance that depends on the colour it had.
 * make_starfield limits the parameters, loads the map and then walks the canvas row by row, asking
 * star_chance for every new colour. The limits must come first, because star_chance divides by
 * dim_ratio.
 */
#include "explorer/starfield.h"

#include "engine/random_numbers.h"
#include "fractals/type_maps.h"
#include "palette/map_file.h"

#include <algorithm>

namespace varquin {
namespace {

class star_chance {
public:
    star_chance(const starfield_params& params, int num_colors)
        : density_(saturate(params.density)), clumpiness_(to_fixed(params.clumpiness / 100, 16)),
          dim_ratio_(saturate(params.dim_ratio)), num_colors_(num_colors) {}

    // The colour of a star, or 0 for none. The mean of several draws is seldom far from the middle, and the
    // farther it is, the lower and brighter is the colour.
    int random_offset(int color) const {
        // The index as a fraction of the colours, in units of 1/65536, scaled by the clumpiness.
        // With density 30, clumpiness 100 and index 128 of 256 it is 32768, so one_in is 30 - 15 +
        // 1 = 16; index 0 gives 31.
        const std::int64_t crowding = (std::int64_t{color} << 16) / num_colors_ * clumpiness_ >> 16;
        const auto one_in = density_ - (density_ * crowding >> 16) + 1;
        if (random_15_bits() % one_in != 0)
            return 0;
        int sum = 0;
        for (int draw = 0; draw < dim_ratio_; ++draw)
            sum += random_15_bits();
        // With 256 colours, means of 8192 and 24576 both give 128. More draws pull the mean to the
        // middle, hence more stars with high indices.
        return num_colors_ - std::abs(num_colors_ * (sum / dim_ratio_) / 16384 - num_colors_);
    }

private:
    int density_;
    fixed clumpiness_;
    int dim_ratio_;
    int num_colors_;
};

} // namespace

void make_starfield(explorer& state, starfield_params& params) {
    const busy_scope busy(state.user);
    for (double* value : {&params.density, &params.clumpiness, &params.dim_ratio})
        *value = std::clamp(*value, 1.0, 100.0);
    // Loaded before any pixel changes, so a failure leaves the picture whole.
    if (!read_map_file(altern_map_name, state.settings.program.fractdir, state.colors, state.user))
        return state.user.show_message(message_kind::caution, "Unable to load ALTERN.MAP");
    state.user.store_palette();

    pixel_canvas& canvas = state.canvas;
    const star_chance stars(params, state.colors.num_colors);
    // Inside pixels count as the highest index, where stars are densest. Without a plain colour
    // the comparison below is false for every pixel.
    const std::optional<int> inside = plain_color(state.settings.coloring.inside);
    state.keys.get_key();
    for (int row = 0; row < canvas.image_height() && !state.keys.key_pressed(); ++row) {
        for (int col = 0; col < canvas.image_width(); ++col) {
            const int color = canvas.get_color(col, row);
            canvas.put_color(col, row,
                             stars.random_offset(color == inside ? state.colors.num_colors - 1 : color));
        }
    }
    // Removes the key that stopped the loop, so that it is not taken for a command.
    state.keys.get_key();
    state.user.show_picture();
    state.user.ring_bell();
}

} // namespace varquin
