// Bringing an image back from its file: first the settings, then the pixels.
#pragma once

#include "explorer/explorer.h"
#include "imagefile/gif_reader.h"

#include <functional>
#include <string>

namespace varquin {

// "Load image from file". When the file needs a canvas of another size, `request_window` is asked for a
// window to match, and may decline.
void load_image(explorer& state, const std::string& name, const std::function<bool(extent)>& request_window);

// The steps of a load, which the 3-D transform uses too. All of them work on `image_file_name`, and take
// `image_3d_mode` to mean that the file is wanted for the transform.

// Takes over the file's settings and status, and returns the size of its image. After a failure, which the
// user knows of, nothing has changed except that `image_3d_mode` is off.
std::optional<extent> restore_from_image(explorer& state);

// Takes over the file's colours, and hands its rows to the hook. False when a key, the user or the hook
// stopped it, or when the file is damaged, which is reported. A hook that sets the status to `in_progress`
// has it settled afterwards, together with the time.
bool read_gif_image(explorer& state, const row_hook& hook);

// Clears the canvas and calls `draw`, which reads the file once or more and says whether that went well. If
// so, the picture is presented and enters the history. Either way `image_3d_mode` is off afterwards.
void push_image_history(explorer& state, const std::function<bool()>& draw);

} // namespace varquin
