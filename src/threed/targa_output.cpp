#include "threed/targa_output.h"

#include "base/file_names.h"

namespace varquin {

bool targa_output::start(stereo_eye eye, extent size) {
    three_d_output& output = settings_.output;
    if (!output.targa_out || file_)
        return true;
    if (eye == stereo_eye::right) {
        image_ = std::move(right_eye_ground_);
        return open(next_unused_name());
    }

    if (output.targa_overlay) {
        image_ = targa_image::read_for_overlay(output.lightname, size, user_);
    } else {
        image_.emplace(size, settings_.three_d.background);
        output.lightname = unique_output_name(output.lightname, ".tga", settings_.program.overwrite);
    }
    if (settings_.three_d.stereo == stereo_mode::photo)
        right_eye_ground_ = image_;

    // While debugging, the result of an overlay is put beside the original.
    const bool keeps_original = output.targa_overlay && settings_.program.debug != debug_mode::none;
    return image_ && open(keeps_original ? next_unused_name() : output.lightname);
}

bool targa_output::finish(bool drawing_complete) {
    if (!file_)
        return true;
    file_->write(image_->file_content());
    const bool written = file_->finish(drawing_complete);
    file_.reset();
    return written;
}

std::string targa_output::next_unused_name() const {
    return unique_output_name(settings_.output.lightname, "", false);
}

} // namespace varquin
