// The table of all 161 fractal types, and what follows from a type's row.
#pragma once

#include "engine/fractal_type_row.h"
#include "settings/user_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace varquin {

extern const type_table fractal_type_table;

// The row of exactly that name, or null.
const fractal_type_row* find_type(std::string_view name);

// The offered types that can serve as the orbit of a julibrot, in the order of the table.
std::vector<const fractal_type_row*> list_orbit_types();

view_corners default_view(const fractal_type_row& row);

// Sets the first four parameters, and all ten for a type that has more.
void set_default_params(const fractal_type_row& row, type_params& params);

// The first function that a bifurcation type iterates unless the user chose another: the identity, or the
// sine for the two sine maps. Other types have none.
std::optional<fn_id> bifurcation_function(fractal_id type);

// The names of the selectable functions that the current type uses, joined by "/". For a formula that is as
// many as `formula_max_fn`.
std::string list_fn_names(const user_settings& settings);

} // namespace varquin
