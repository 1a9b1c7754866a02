/*
 * Builds the table that ties an option's name to its effect flags, to the routine that checks and
 * stores its value, and to a mark for start-up options. Small factories such as yes_no, number and
 * text return closures that hold a pointer to the settings member, so that most rows need no
 * function of their own. When a closure runs, it reads the parsed value from the option, returns
 * false before storing anything if the value doesn't fit, and otherwise writes through part_of
 * into the settings of the option's target. Values that need more work go to the apply_ routines
 * that the header declares. The table is built on the first call of keywords() and shared from
 * then on.
 */
#include "params/keywords.h"

#include "base/entry_scanner.h"

#include <algorithm>
#include <climits>

namespace varquin {
namespace {

using all = user_settings;
using program = program_settings;
using coloring = coloring_settings;
using julibrot = julibrot_settings;
using options = type_options;
using three_d = three_d_settings;

// The part of the settings that has the given type.
template <class Part>
Part& part_of(user_settings& settings) {
    // std::get picks the reference by type, so the seven parts must have seven different types;
    // two of the same type, or a Part that isn't listed, fail to compile. The tuple is a
    // temporary, but the reference taken from it points into settings and stays good after the
    // return.
    return std::get<Part&>(std::tie(settings.iteration, settings.coloring, settings.julibrot,
                                    settings.three_d, settings.output, settings.options, settings.program));
}

// Makes a routine for a flag. With meaning_of_yes false the stored flag is the opposite of the
// answer: "warn" and "overwrite" share one member, so yes to "warn" stores false in overwrite, and
// no stores true.
template <class Part, class Flag>
keyword_routine yes_no(Flag Part::*member, bool meaning_of_yes = true) {
    return [=](option& given) {
        // Without a readable yes or no the member keeps its old value, and the return below
        // refuses the option.
        if (given.value.yes_no)
            part_of<Part>(given.settings()).*member = *given.value.yes_no == meaning_of_yes;
        return given.value.yes_no.has_value();
    };
}

// Makes a routine for one integer, with both bounds inclusive: "rate" takes 1 and 100 and refuses
// 0 and 101. Rows that give no bounds accept every int.
template <class Part, class Number>
keyword_routine number(Number Part::*member, int low = INT_MIN, int high = INT_MAX) {
    return [=](option& given) {
        const std::optional<int> value = given.value.first_int;
        // The test for an absent value must come first, since the comparisons after it read the
        // optional.
        if (!value || *value < low || *value > high)
            return false;
        // The cast comes after the range check and checks nothing itself, so a member type
        // narrower than int needs bounds that fit it.
        part_of<Part>(given.settings()).*member = static_cast<Number>(*value);
        return true;
    };
}

// How many fields a value may have. One number means exactly that many: {3} gives least 3 and most
// 3, while {2, 4} allows two to four.
struct field_count {
    std::size_t least;
    // The default reads least, so least has to be declared first.
    std::size_t most = least;
};
// The largest std::size_t, which no vector's size exceeds, so the upper check in store_fields
// never refuses.
constexpr std::size_t any_number = SIZE_MAX;

// Stores the fields into the members in turn.
template <class Part, class Number>
bool store_fields(const std::optional<std::vector<Number>>& values, field_count count,
                  const std::vector<Number Part::*>& members, option& given) {
    // The count is settled before the first store, so a refused value leaves the members as they
    // were.
    if (!values || values->size() < count.least || values->size() > count.most)
        return false;
    // The shorter of the two lists ends the loop. Two fields for "mdcorners" set the first two
    // members and leave the other two alone; five fields for "scalexyz" set its three members and
    // the last two are ignored.
    for (std::size_t i = 0; i < std::min(values->size(), members.size()); ++i)
        part_of<Part>(given.settings()).*members[i] = (*values)[i];
    return true;
}

template <class Part>
keyword_routine reals(field_count count, std::initializer_list<double Part::*> list) {
    // The members are copied into a vector because the array behind an initializer_list is gone
    // once the table row has been built, while the closure is called much later.
    return [=, members = std::vector(list)](option& given) {
        return store_fields(given.value.reals(), count, members, given);
    };
}

// Like reals, but for members of three_d and with one inclusive range that applies to all fields
// alike.
keyword_routine integers(field_count count, const std::vector<int three_d::*>& members, int low = INT_MIN,
                         int high = INT_MAX) {
    // Capturing by value copies the vector itself although the parameter is a reference, so the
    // closure doesn't depend on the temporary made from the braces in the table.
    return [=](option& given) {
        const auto values = given.value.integers();
        // The whole list is checked before store_fields runs, so one bad field stops the others
        // from being stored: "crop" with 0, 100, 0 and 101 changes nothing. The check includes
        // fields beyond the last member.
        return values &&
               std::ranges::all_of(*values, [&](int value) { return value >= low && value <= high; }) &&
               store_fields(values, count, members, given);
    };
}

// Makes a routine that stores the value's text as it stands. The limit is inclusive, so "helpdir"
// takes 63 characters and refuses 64, and an empty text is stored too.
template <class Part>
keyword_routine text(std::string Part::*member, std::size_t max_length) {
    return [=](option& given) {
        if (given.value.text.size() > max_length)
            return false;
        part_of<Part>(given.settings()).*member = given.value.text;
        return true;
    };
}

// The name of an output file, which only the start-up and a chosen entry may set.
template <class Part>
keyword_routine output_name(std::string Part::*member) {
    return [=](option& given) {
        const bool acts = given.target.first_init || given.mode == option_mode::chosen_entry;
        // When the name may not be set, it is still checked for length but not stored, and the
        // option counts as accepted. So 259 characters succeed either way and 260 are refused
        // either way. Otherwise a text routine is made and called on the spot.
        return acts ? text(member, max_path_length)(given) : given.value.text.size() <= max_path_length;
    };
}

// Makes a routine for one half of a definition_choice, either its file or its name. The choices
// sit directly in user_settings, so kind selects one there without part_of, and member and flag
// select the string and its mark within it.
keyword_routine definition(definition_choice all::*kind, std::string definition_choice::*member,
                           bool definition_choice::*flag, std::size_t max_length) {
    return [=](option& given) {
        // A text that is too long leaves both the string and its flag untouched; the two change
        // only together.
        if (given.value.text.size() > max_length)
            return false;
        (given.settings().*kind).*member = given.value.text;
        (given.settings().*kind).*flag = true;
        return true;
    };
}

keyword_routine definition_file(definition_choice all::*kind) {
    return definition(kind, &definition_choice::file, &definition_choice::file_given, max_path_length);
}

keyword_routine definition_name(definition_choice all::*kind) {
    return definition(kind, &definition_choice::name, &definition_choice::name_given, max_entry_name_length);
}

// The default bounds of number take in every int, so not_an_integer has to be turned away here
// before it could be stored as a perspective.
bool apply_perspective(option& given) {
    return given.value.first_int != not_an_integer && number(&three_d::perspective)(given);
}

// Accepts every value: yes gives 1, no gives 0, and anything that is neither gives -1.
bool apply_transparent3d(option& given) {
    given.settings().options.transparent3d = given.value.yes_no ? *given.value.yes_no : -1;
    return true;
}

// These check a value that nothing uses.
bool check_maxcolorres(option& given) {
    // An absent integer equals none of the five numbers, so it is refused like any other value
    // outside the list.
    return std::ranges::count(std::array{1, 4, 8, 16, 24}, given.value.first_int) != 0;
}

bool check_autokey(option& given) {
    // The comparison is exact, so a different case or a longer word is refused.
    return given.value.text == "record" || given.value.text == "play";
}

bool check_corecolor(option& given) {
    // Both tests are needed: reals() tells whether the fields can be read as numbers, and the size
    // that there are exactly three.
    return given.value.reals() && given.value.fields.size() == 3;
}

// Builds the rows in two steps, first the options with a routine of their own, then the names that
// are merely tolerated. The name in a row is a view, so it must refer to text that outlives the
// table, as the string literals here do.
std::vector<keyword> make_keywords() {
    // Gives the fourth field of a row a readable name; rows that leave it out get false.
    constexpr bool start_up_only = true;
    // Several rows write the same members, and the option applied last wins. "latitude",
    // "longitude" and "radius" use the rotation and scale members that "rotation" and "scalexyz"
    // also set: "radius" stores y_scale and refuses a negative number, while "scalexyz" stores its
    // second field there without a bound. "fullcolor" and "targa_out" are two names for one flag,
    // as "ifs" and "ifs3d" are for one definition name.
    std::vector<keyword> table = {
        {"batch", display_changed, yes_no(&program::batch), start_up_only},
        {"exitnoask", display_changed, yes_no(&program::exitnoask), start_up_only},
        {"creditscreen", display_changed, yes_no(&program::creditscreen), start_up_only},
        {"disclaimer", display_changed, yes_no(&program::disclaimer), start_up_only},
        {"verbose", display_changed, yes_no(&program::verbose), start_up_only},
        {"rate", display_changed, number(&program::rate, 1, 100), start_up_only},
        {"forwarding", no_change, [](option&) { return false; }, start_up_only},
        {"undo", display_changed, number(&program::undo, 0, 32768), start_up_only},
        {"fractdir", display_changed, apply_fractdir, start_up_only},
        {"helpdir", display_changed, text(&program::helpdir, 63), start_up_only},

        {"reset", was_reset | fractal_changed, apply_reset},
        {"release", three_d_changed, number(&options::release, 0)},
        {"filename", display_changed, apply_filename},
        {"map", no_change, apply_map},
        {"colors", no_change, apply_colors},
        {"makemig", fractal_changed, apply_makemig},
        {"savename", no_change, output_name(&program::savename)},
        {"lightname", no_change, output_name(&three_d_output::lightname)},
        {"parmfile", no_change, text(&program::command_file, max_path_length)},
        {"formulafile", fractal_changed, definition_file(&all::formula)},
        {"formulaname", fractal_changed, definition_name(&all::formula)},
        {"lfile", fractal_changed, definition_file(&all::lsystem)},
        {"lname", fractal_changed, definition_name(&all::lsystem)},
        {"ifsfile", fractal_changed, definition_file(&all::ifs)},
        {"ifs", fractal_changed, definition_name(&all::ifs)},
        {"ifs3d", fractal_changed, definition_name(&all::ifs)},

        {"warn", no_change, yes_no(&program::overwrite, false)},
        {"overwrite", no_change, yes_no(&program::overwrite)},
        {"gif87a", no_change, yes_no(&program::gif87a)},
        {"dither", no_change, yes_no(&program::dither)},
        {"transparent3d", no_change, apply_transparent3d},
        {"numframes", no_change, number(&options::numframes)},
        {"debug", no_change, apply_debug},
        {"debugflag", no_change, apply_debug},
        {"orbitdelay", no_change, number(&options::orbitdelay)},
        {"showdot", no_change, apply_showdot},
        {"orbitsave", fractal_changed, yes_no(&options::orbitsave)},
        {"rseed", fractal_changed, apply_rseed},
        {"cyclerange", no_change, apply_cyclerange},
        {"float", display_changed, yes_no(&iteration_settings::float_flag)},

        {"type", fractal_changed, apply_type},
        {"params", fractal_changed, apply_params},
        {"function", fractal_changed, apply_function},
        {"corners", fractal_changed, apply_corners},
        {"center-mag", fractal_changed, apply_center_mag},
        {"mdcorners", no_change,
         reals({2, 4}, {&options::mdcorners_xmin, &options::mdcorners_xmax, &options::mdcorners_ymin,
                        &options::mdcorners_ymax})},
        {"viewwindows", fractal_changed, apply_viewwindows},
        {"initorbit", fractal_changed, apply_initorbit},
        {"miim", fractal_changed, apply_miim},
        {"orbitname", fractal_changed, apply_orbitname},
        {"3dmode", fractal_changed, apply_3dmode},
        {"julibrot3d", fractal_changed, apply_julibrot3d},
        {"julibroteyes", fractal_changed, reals({1}, {&julibrot::julibrot_eyes})},
        {"julibrotfromto", fractal_changed,
         reals({4}, {&julibrot::julibrot_x_from, &julibrot::julibrot_x_to, &julibrot::julibrot_y_from,
                     &julibrot::julibrot_y_to})},

        {"maxiter", fractal_changed, number(&iteration_settings::maxiter, 2)},
        {"bailout", fractal_changed, apply_bailout},
        {"inside", fractal_changed, apply_inside},
        {"outside", fractal_changed, apply_outside},
        {"fillcolor", fractal_changed, apply_fillcolor},
        {"finattract", fractal_changed, yes_no(&iteration_settings::finattract)},
        {"biomorph", fractal_changed, number(&coloring::biomorph)},
        {"passes", fractal_changed, apply_passes},
        {"periodicity", fractal_changed, apply_periodicity},
        {"logmap", fractal_changed, apply_logmap},
        {"decomp", fractal_changed, apply_decomp},
        {"distest", fractal_changed, apply_distest},
        {"potential", fractal_changed, apply_potential},
        {"invert", fractal_changed, apply_invert},
        {"symmetry", fractal_changed, apply_symmetry},
        {"ranges", fractal_changed, apply_ranges},

        {"3d", three_d_changed, apply_3d},
        {"sphere", three_d_changed, yes_no(&three_d::sphere)},
        {"scalexyz", three_d_changed,
         integers({2, any_number}, {&three_d::x_scale, &three_d::y_scale, &three_d::roughness})},
        {"roughness", three_d_changed, number(&three_d::roughness)},
        {"waterline", three_d_changed, number(&three_d::waterline, 0)},
        {"filltype", three_d_changed, number(&three_d::filltype, -1, 6)},
        {"lightsource", three_d_changed,
         integers({3}, {&three_d::light_x, &three_d::light_y, &three_d::light_z})},
        {"smoothing", three_d_changed, number(&three_d::smoothing, 0)},
        {"latitude", three_d_changed, integers({2}, {&three_d::z_rotation, &three_d::x_scale})},
        {"longitude", three_d_changed, integers({2}, {&three_d::x_rotation, &three_d::y_rotation})},
        {"radius", three_d_changed, number(&three_d::y_scale, 0)},
        {"transparent", three_d_changed, apply_transparent},
        {"preview", three_d_changed, yes_no(&three_d::preview)},
        {"showbox", three_d_changed, yes_no(&three_d::showbox)},
        {"coarse", three_d_changed, number(&three_d::coarse, 3, 2000)},
        {"randomize", three_d_changed, number(&three_d::randomize, 0, 7)},
        {"ambient", three_d_changed, number(&three_d::ambient, 0, 100)},
        {"haze", three_d_changed, number(&three_d::haze, 0, 100)},
        {"fullcolor", three_d_changed, yes_no(&three_d_output::targa_out)},
        {"targa_out", three_d_changed, yes_no(&three_d_output::targa_out)},
        {"targa_overlay", three_d_changed, yes_no(&three_d_output::targa_overlay)},
        {"background", three_d_changed, apply_background},
        {"ray", three_d_changed, number(&three_d::ray, 0, 7)},
        {"brief", three_d_changed, yes_no(&three_d::brief)},
        {"stereo", display_changed, number(&three_d::stereo, 0, 3)},
        {"rotation", display_changed,
         integers({3}, {&three_d::x_rotation, &three_d::y_rotation, &three_d::z_rotation})},
        {"perspective", display_changed, apply_perspective},
        {"xyshift", display_changed, integers({2}, {&three_d::x_shift, &three_d::y_shift})},
        {"interocular", display_changed, number(&three_d::interocular)},
        {"converge", display_changed, number(&three_d::converge)},
        {"crop", display_changed,
         integers({4},
                  {&three_d::red_crop_left, &three_d::red_crop_right, &three_d::blue_crop_left,
                   &three_d::blue_crop_right},
                  0, 100)},
        {"bright", display_changed, integers({2}, {&three_d::red_bright, &three_d::blue_bright})},
        {"xyadjust", display_changed, integers({2}, {&three_d::x_trans, &three_d::y_trans})},

        {"maxcolorres", no_change, check_maxcolorres},
        {"autokey", no_change, check_autokey},
        {"corecolor", no_change, check_corecolor},
    };

    // Stored parameter files may hold these, so they are accepted and ignored.
    for (const std::string_view name :
         {"savetime",  "solidcore",  "sound",         "iterincr",    "ramvideo",    "adapter",    "afi",
          "textsafe",  "vesadetect", "fpu",           "biospalette", "noiit",       "387",        "makedoc",
          "video",     "tplus",      "noninterlaced", "pixelzoom",   "autokeyname", "textcolors", "askvideo",
          "printer",   "printfile",  "rleps",         "colorps",     "epsf",        "title",      "translate",
          "plotstyle", "halftone",   "linefeed",      "comport",     "hertz"})
        table.push_back({name, no_change, [](option&) { return true; }});
    return table;
}

} // namespace

std::span<const keyword> keywords() {
    // Initialised once, on the first call, even if several threads arrive together. The vector is
    // const and lives until the program ends, so the spans handed out stay valid and all show the
    // same rows.
    static const std::vector<keyword> table = make_keywords();
    return table;
}

} // namespace varquin
