/*
 * Maps a fractal type to its kind of definition, and that kind to its slot in the settings. The
 * first step can give nothing, which must be ruled out before the second; the reference returned
 * points into `settings`.
 */
#include "settings/definition_kind.h"

namespace varquin {

std::optional<definition_kind> definition_kind_of(fractal_id type) {
    switch (type) {
    case fractal_id::formula:
    case fractal_id::formula_float: return definition_kind::formula;
    case fractal_id::ifs:
    case fractal_id::ifs3d: return definition_kind::ifs;
    case fractal_id::lsystem: return definition_kind::lsystem;
    default: return std::nullopt;
    }
}

definition_choice& definition_of(user_settings& settings, definition_kind kind) {
    return kind == definition_kind::formula ? settings.formula
           : kind == definition_kind::ifs   ? settings.ifs
                                            : settings.lsystem;
}

} // namespace varquin
