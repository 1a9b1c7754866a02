/*
 * Computes an escape count for the pixels with fp_escape_iterate and paints it, in one pass over
 * the rows or in two. The row and the pass are saved on an interruption, and the unfinished row is
 * then computed again from its left end.
 */
#include "fractals/test_type.h"

#include "engine/fast_path.h"

namespace varquin {

image_status test_calc(calculation& calc) {
    const image_constants& image = calc.image;
    const int inside = plain_color(calc.settings.coloring.inside).value_or(image.maxiter);

    // With two passes, the first draws the even rows at double height and the second the odd ones.
    const int passes = image.calc_mode == scan_mode::one_pass ? 1 : 2;
    std::int32_t row = 0;
    std::int32_t pass = 0;
    // A saved row must belong to its pass: with two passes, row 4 in pass 1 does not fit, and the
    // image starts over.
    if (!load_resume_data(calc.resume_data, row, pass) || row < 0 || row >= image.image_height || pass < 0 ||
        pass >= passes || row % passes != pass)
        row = pass = 0;

    // The new pass number is also its first row, so pass 1 begins at row 1.
    for (; pass < passes; row = ++pass) {
        for (; row < image.image_height; row += passes) {
            // With two passes, row 4 in pass 0 paints rows 4 and 5, and row 5 in pass 1 paints
            // itself alone. The minimum keeps the last even row inside an image of odd height.
            const int bottom = std::min(row + passes - 1 - pass, image.image_height - 1);
            for (int col = 0; col < image.image_width; ++col) {
                const std::optional<int> count = fp_escape_iterate(
                    image.grid.point_of({col, row}), image.complex_param1, image.maxiter, inside, calc.keys);
                if (!count) {
                    calc.progress.resume_data = save_resume_data(row, pass);
                    return image_status::resumable;
                }
                for (int y = row; y <= bottom; ++y)
                    calc.canvas.put_color(col, y, fold_color(*count, image.num_colors));
            }
        }
    }
    return image_status::complete;
}

} // namespace varquin
