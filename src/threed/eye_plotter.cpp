/*
 * Works out one eye's offsets and crop bounds from percentages of the picture size, then merges
 * that eye's points with what is already on the canvas. The constructor fixes the offsets and
 * bounds once, and `plot` calls `merged_index` only in the modes where both eyes share a picture.
 */
#include "threed/eye_plotter.h"

#include "base/convert.h"

namespace varquin {
namespace {

int percent_of(int length, double percent) {
    return saturate(length * percent / 100);
}

eye_offsets offsets_of(const three_d_settings& three_d, stereo_eye eye, extent image) {
    const double side = eye == stereo_eye::left ? 1 : eye == stereo_eye::right ? -1 : 0;
    // Each eye takes half: a width of 800 and an `interocular` of 3 give 12 pixels, so the eyes
    // end up 24 apart, or 3%.
    const double half_separation = static_cast<double>(image.width) * three_d.interocular / 200;
    return {.xshift_px = saturate(percent_of(image.width, three_d.x_shift) + side * half_separation),
            .yshift_px = percent_of(image.height, three_d.y_shift),
            .xadjust_px = percent_of(image.width, three_d.x_trans + side * three_d.converge),
            .yadjust_px = percent_of(-image.height, three_d.y_trans)};
}

} // namespace

eye_plotter::eye_plotter(const three_d_settings& three_d, stereo_eye eye, pixel_canvas& canvas,
                         int num_colors, stereo_overlap overlap)
    : canvas_(&canvas), stereo_(three_d.stereo), eye_(eye), overlap_(overlap), num_colors_(num_colors),
      offsets_(offsets_of(three_d, eye, canvas.view_window().size())) {
    const bool red = eye == stereo_eye::left;
    const int width = canvas.image_width();
    // With a width of 800, crops of 4 and 0 give bounds 32 and 800, so columns 33 to 799 are
    // drawn.
    crop_left_px_ = percent_of(width, red ? three_d.red_crop_left : three_d.blue_crop_left);
    crop_right_px_ = percent_of(width, 100.0 - (red ? three_d.red_crop_right : three_d.blue_crop_right));
}

int eye_plotter::merged_index(int x, int y, int color) const {
    const bool red = eye_ == stereo_eye::left;

    // Each eye has half of the palette.
    if (stereo_ == stereo_mode::alternate)
        return (((num_colors_ - color) >> 1) + (red ? 0 : num_colors_ >> 1)) & (num_colors_ - 1);

    // Index 1 is blue, 2 is red, and 3 is both.
    const int old = canvas_->get_color(x, y);
    // The colour is ignored here; the index records only which eyes have drawn the point.
    if (num_colors_ != 256) {
        const int own = red ? 2 : 1;
        return old == 0 || old == own ? own : 3;
    }

    // Each eye has four bits of the index.
    const int intensity = color == 0 ? 0 : (num_colors_ - color) / 18 + 1;
    // Colours 1 to 255 give intensities 15 down to 1, which fit in four bits. Replacing clears
    // this eye's bits and keeps the other's; accumulating ORs them, so 9 and 6 become 15.
    const int kept = overlap_ == stereo_overlap::accumulate ? 0xff : red ? 0xf0 : 0x0f;
    return (old & kept) | (red ? intensity : intensity << 4);
}

} // namespace varquin
