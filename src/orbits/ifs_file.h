// Reads the affine maps of an iterated function system from an entry of an IFS file.
#pragma once

#include "image/host.h"
#include "settings/user_settings.h"

#include <optional>
#include <vector>

namespace varquin {

// A map sends a point p to matrix * p + translation. Its row holds the matrix by rows, the translation, and
// the map's share of the points: 7 numbers in the plane, 13 in space.
struct ifs_definition {
    bool ifs_is_3d = false;
    std::vector<float> ifs_coefficients; // one to 63 whole rows

    std::size_t row_size() const { return ifs_is_3d ? 13 : 7; }
};

// The entry that `settings.ifs` names. Nothing, after telling the user why, when it cannot be had.
std::optional<ifs_definition> load_ifs(const user_settings& settings, host& user);

// Whether that entry exists and is marked "(3D)". The user is told nothing.
bool ifs_is_3d(const user_settings& settings);

} // namespace varquin
