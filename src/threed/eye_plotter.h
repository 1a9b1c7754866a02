// One eye's view of a 3-D picture: where it lies, and how its points merge with those of the other eye.
#pragma once

#include "image/pixel_canvas.h"
#include "settings/three_d_settings.h"

#include <optional>

namespace varquin {

// The left eye looks through the red glass and the right eye through the blue one.
enum class stereo_eye { none = 0, left = 1, right = 2 };

// In pixels. A shift moves the object before the perspective, and an adjust moves the finished picture.
struct eye_offsets {
    int xshift_px = 0;
    int yshift_px = 0;
    int xadjust_px = 0;
    int yadjust_px = 0;
};

// What a superimposed point does to an earlier one of the same eye.
enum class stereo_overlap { replace, accumulate };

class eye_plotter {
public:
    eye_plotter(const three_d_settings& three_d, stereo_eye eye, pixel_canvas& canvas, int num_colors,
                stereo_overlap overlap = stereo_overlap::replace);

    stereo_eye eye() const { return eye_; }
    const eye_offsets& offsets() const { return offsets_; }

    // Gives the index that it wrote; nothing for a point that is cropped away.
    std::optional<int> plot(int x, int y, int color) const {
        if (merges_eyes(stereo_)) {
            if (x <= crop_left_px_ || x >= crop_right_px_)
                return std::nullopt;
            if (stereo_ == stereo_mode::alternate && ((x + y) % 2 == 0) != (eye_ == stereo_eye::left))
                return std::nullopt;
            color = merged_index(x, y, color);
        }
        canvas_->put_color(x, y, color);
        return color;
    }

private:
    int merged_index(int x, int y, int color) const;

    pixel_canvas* canvas_;
    stereo_mode stereo_;
    stereo_eye eye_;
    stereo_overlap overlap_;
    int num_colors_;
    eye_offsets offsets_;
    int crop_left_px_; // neither bound is drawn
    int crop_right_px_;
};

} // namespace varquin
