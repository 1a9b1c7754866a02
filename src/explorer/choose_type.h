// Making a fractal type the current one, and giving it its defaults.
#pragma once

#include "engine/fractal_type_row.h"
#include "explorer/explorer.h"

#include <functional>
#include <string>
#include <vector>

namespace varquin {

// The row under which the user knows a type: the twin of a starred row, where it has one.
const fractal_type_row& offered_row(fractal_id type);

// The names for the two lists, in their order.
std::vector<std::string> offered_type_names();
std::vector<std::string> orbit_type_names();

// Makes a change, and flags the image if the type, its corners or any of its parameters differ afterwards.
// Twins count as one type.
void flag_if_changed(explorer& state, const std::function<void()>& change);

// Gives the current type its default corners and parameters, and the default functions unless the user has
// given some. Nothing is flagged.
void set_type_defaults(explorer& state);

// The bifurcation types have a first function of their own, which this sets unless the user has given one.
void set_bifurcation_function(user_settings& settings);

class type_chooser {
public:
    // Unless parameter forwarding is on, the type starts from its defaults.
    void choose(explorer& state, const fractal_type_row& row);

private:
    std::string_view last_applied_type_name_;
};

// What the user is asked for once a type is current.
enum class type_input { orbit_type, nothing, definition, parameters };

// Says so when there is nothing to ask for. The definitions of other kinds of type are no longer in force.
type_input begin_type_input(explorer& state);

} // namespace varquin
