// The settings of a julibrot as texts to edit, on two pages. A change flags the image.
#pragma once

#include "engine/fractal_type_row.h"
#include "explorer/explorer.h"
#include "explorer/typed_text.h"

#include <functional>
#include <vector>

namespace varquin {

// The orbit type's own parameters are left as they are.
void choose_orbit_type(explorer& state, const fractal_type_row& orbit);

class julibrot_editor {
public:
    // The parameters of the orbit type that the julibrot does not sweep, the ranges that it does, and the
    // steps.
    static julibrot_editor orbit_params(explorer& state);

    // The stereo mode, and where the eyes and the screen are.
    static julibrot_editor viewing_params(explorer& state);

    std::vector<edited_text> texts;

    // Stores what can be made of every text. False, after a caution, when one was not valid.
    bool apply();

private:
    explicit julibrot_editor(explorer& state) : state_(state) {}

    template <class Number>
    void add_number(std::string label, Number& value);
    void add_mode();

    explorer& state_;
    std::vector<std::function<bool(const std::string&)>> readers_;
};

} // namespace varquin
