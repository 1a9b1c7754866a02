// The fields that show colours of the palette: the grid of cells, and the parts of a colour register.
#pragma once

#include "display/workspace.h"
#include "palette/palette_editor.h"
#include "toolkit/fields.h"

namespace varquin {

// Every colour in use, with the range and the hovered colour outlined. The pointer works the editor.
field cell_grid(workspace& work, palette_editor& editor);

struct register_names {
    std::string frame;
    std::string form;
    std::string scale_prefix; // of _red_scale, _green_scale and _blue_scale
    std::string static_label;
    std::string index_label;
    std::string color_box;
};

// Scales for the components of a palette entry, above its index and a sample of it. While the register is not
// `editable` its scales change nothing, and spring back. `toggle`, if any, goes between the two.
field register_panel(workspace& work, palette_editor& editor, const register_names& names,
                     std::function<int()> index, std::function<bool()> editable, const field& toggle = {});

} // namespace varquin
