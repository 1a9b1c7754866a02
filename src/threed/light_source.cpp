/*
 * Shades a surface point by the angle between the light and the cell it forms with its left and
 * upper neighbours. With smoothing on, each normal is blended into an average that runs along the
 * row, so points must come in column order and start_row must clear the average between rows.
 */
#include "threed/light_source.h"

namespace varquin {

vector3 light_vector(const three_d_settings& three_d) {
    const double toward_viewer = three_d.filltype == fill_type::light_after ? -1 : 1;
    return {1.0 * three_d.light_x, -1.0 * three_d.light_y, toward_viewer * three_d.light_z};
}

light_source::light_source(vector3 direction, int smoothing, int num_colors, host* debug_user)
    : light_direction_(normalize_vector(direction).value_or(direction)), smoothing_(smoothing),
      num_colors_(num_colors), debug_user_(debug_user) {}

bool light_source::shade(surface_point& here, const surface_point& left, const surface_point& above) {
    if (std::min({here.position.z, left.position.z, above.position.z}) < bad_point_limit)
        return false;

    const vector3 corner = to_double(here.position);
    // The normal comes from the two edges that meet in this corner; swapping them would turn it
    // round.
    const std::optional<vector3> normal = normalize_vector(
        cross_product(corner - to_double(left.position), to_double(above.position) - corner));
    if (!normal) {
        complain("debug, cur.color=bad");
        here.color = 1;
        here.position.z = bad_point_value;
        return true;
    }
    const double facing = dot_product(smoothing_ > 0 ? smoothed(*normal, here) : *normal, light_direction_);
    // Facing 1 gives shade 1. With 256 colours, facing 0 gives 1 + 254 = 255, and a cell turned
    // further away is held there.
    here.color = std::clamp(saturate(1 + (1 - facing) * (num_colors_ - 2)), 1, std::max(num_colors_ - 1, 1));
    return true;
}

vector3 light_source::smoothed(vector3 normal, surface_point& here) {
    // With smoothing 3 the old average counts three quarters and the new normal one quarter.
    const vector3 average = (running_normal_.value_or(normal) * smoothing_ + normal) / (smoothing_ + 1.0);
    running_normal_ = average;
    if (const std::optional<vector3> unit = normalize_vector(average))
        return *unit;
    complain("debug, normal vector err2");
    here.position.z = static_cast<float>(num_colors_);
    return average;
}

void light_source::complain(std::string_view text) {
    // Keeping a view of the text works because the callers pass literals.
    if (debug_user_ && std::exchange(last_complaint_, text) != text)
        debug_user_->show_message(message_kind::notice, text);
}

} // namespace varquin
