// The Targa file of a 3-D transform, or the two of a photo pair: what they start from, and what they are
// called.
#pragma once

#include "image/keyboard.h"
#include "settings/user_settings.h"
#include "threed/eye_plotter.h"
#include "threed/output_file.h"
#include "threed/targa_image.h"

#include <functional>

namespace varquin {

// The routines return false after telling the user what went wrong, or after a key, which stays pending. An
// output that is not finished leaves no trace. The pixels are drawn straight into the file, so that finishing
// it costs no more than a stop.
class targa_output {
public:
    targa_output(user_settings& settings, keyboard& keys, host& user)
        : settings_(settings), keys_(keys), user_(user) {}

    // Does nothing when no Targa file is wanted, or the other eye's is still open.
    bool start(stereo_eye eye, extent size);

    // Null when none is being drawn.
    targa_image* image() { return image_ ? &*image_ : nullptr; }

    bool finish(bool drawing_complete);

private:
    using row_filler = std::function<void(std::span<char> row, int index)>;

    bool start_file(const std::string& name, extent size, std::string_view header, const row_filler& fill);
    bool start_blank(extent size);
    bool start_overlay(extent size);
    bool each_row(extent size, const std::function<void(int)>& visit);
    bool stop(); // gives up the file, and returns false
    std::string next_unused_name() const;

    user_settings& settings_;
    keyboard& keys_;
    host& user_;
    std::optional<output_file> file_;
    std::span<char> content_; // of the file, header included
    std::optional<targa_image> image_;
    std::string right_eye_ground_; // for a photo pair: the file that both eyes start from
};

} // namespace varquin
