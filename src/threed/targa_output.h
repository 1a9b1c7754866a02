// The Targa file of a 3-D transform, or the two of a photo pair: what they start from, and what they are
// called.
#pragma once

#include "settings/user_settings.h"
#include "threed/eye_plotter.h"
#include "threed/output_file.h"
#include "threed/targa_image.h"

namespace varquin {

// The routines return false after telling the user what went wrong. An output that is not finished leaves no
// trace.
class targa_output {
public:
    targa_output(user_settings& settings, host& user) : settings_(settings), user_(user) {}

    // Does nothing when no Targa file is wanted, or the other eye's is still open.
    bool start(stereo_eye eye, extent size);

    // Null when none is being drawn.
    targa_image* image() { return file_ ? &*image_ : nullptr; }

    bool finish(bool drawing_complete);

private:
    bool open(const std::string& name) { return file_.emplace(name, user_).is_good(); }
    std::string next_unused_name() const;

    user_settings& settings_;
    host& user_;
    std::optional<targa_image> image_;
    std::optional<targa_image> right_eye_ground_;
    std::optional<output_file> file_;
};

} // namespace varquin
