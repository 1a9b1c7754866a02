/*
 * Answers questions about fractal types from their rows in fractal_type_table and, for function
 * names, from the user's settings. The row pointers that it hands out point into the table itself,
 * so callers do not own them. set_default_params is the one function here that changes anything,
 * and it writes to the caller's parameters.
 */
#include "fractals/type_table.h"

#include "settings/view.h"

#include <algorithm>

namespace varquin {

const fractal_type_row* find_type(std::string_view name) {
    const auto found = std::ranges::find(fractal_type_table, name, &fractal_type_row::name);
    return found == fractal_type_table.end() ? nullptr : &*found;
}

std::vector<const fractal_type_row*> list_orbit_types() {
    std::vector<const fractal_type_row*> rows;
    for (const fractal_type_row& row : fractal_type_table) {
        if (row.has(julibrot_orbit) && row.is_offered())
            rows.push_back(&row);
    }
    return rows;
}

view_corners default_view(const fractal_type_row& row) {
    const auto [xmin, xmax, ymin, ymax] = row.default_corners;
    return upright_view(xmin, xmax, ymin, ymax);
}

void set_default_params(const fractal_type_row& row, type_params& params) {
    // A list of two entries clears four places and then fills two, and the parameters from the
    // fifth on keep their old values. A list of six clears them all first.
    std::fill_n(params.begin(), row.params.size() > 4 ? params.size() : 4, 0);
    // The list must not be longer than params, because the copy has no bound of its own.
    std::ranges::transform(row.params, params.begin(), &type_param::default_value);
}

std::optional<fn_id> bifurcation_function(fractal_id type) {
    switch (type) {
    case fractal_id::bifurcation:
    case fractal_id::bifurcation_float:
    case fractal_id::biflambda:
    case fractal_id::biflambda_float:
    case fractal_id::bifstewart:
    case fractal_id::bifstewart_float: return fn_id::ident;
    case fractal_id::bif_plus_sinpi:
    case fractal_id::bif_plus_sinpi_float:
    case fractal_id::bif_eq_sinpi:
    case fractal_id::bif_eq_sinpi_float: return fn_id::sin;
    default: return std::nullopt;
    }
}

std::string list_fn_names(const user_settings& settings) {
    fractal_id type = settings.iteration.fractal_type;
    // A julibrot has the functions of its orbit type. This comes before the formula test below, so
    // a formula as the orbit is counted by formula_max_fn too.
    if (type == fractal_id::julibrot || type == fractal_id::julibrot_float)
        type = settings.julibrot.julibrot_orbit_type;
    // A type without a row counts as having no functions, which gives an empty string.
    int count = fractal_type_table.contains(type) ? fractal_type_table[type].fn_count : 0;
    if (type == fractal_id::formula || type == fractal_id::formula_float)
        count = settings.iteration.formula_max_fn;

    std::string names;
    for (int slot = 0; slot < count; ++slot)
        names.append(slot == 0 ? "" : "/").append(function_of(settings.iteration.fn_index.at(slot)).name);
    return names;
}

} // namespace varquin
