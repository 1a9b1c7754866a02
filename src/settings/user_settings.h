// Everything that the user can set, by option or by dialog.
#pragma once

#include "image/colors.h"
#include "settings/fractal_settings.h"
#include "settings/three_d_settings.h"

#include <ctime>
#include <string>

namespace varquin {

// How the settings came about, where that changes what a later option or a saved entry does.
struct given_options {
    bool params_given = false;  // so "type" keeps the parameters
    bool corners_given = false; // so "type" keeps the corners
    bool function_given = false;
    bool use_center_mag = false;
};

// A named entry of a formula, IFS or L-system file.
struct definition_choice {
    std::string file;
    std::string name;
    bool file_given = false;
    bool name_given = false;
};

// The image file to load or to transform.
struct image_source {
    std::string image_file_name = "./";
    bool filename_given = false;
    bool image_3d_mode = false; // "Create Image" is to draw that file through the 3-D transform
    bool overlay = false;
    bool lacks_fractal_info = false; // the picture on the canvas came from a file of another program
    bool shows_transform = false;    // the picture on the canvas is that file's 3-D transform
    bool loaded_3d_flag = false;     // the file that was loaded last held a 3-D transform already
};

// Draws the image smaller than the canvas.
struct view_window_settings {
    bool view_window = false;
    float view_reduction = 4.2F;
    float final_aspect_ratio = 0.75F; // height / width; it follows the canvas when that is resized
    bool view_crop = true;
    int view_x_size = 0; // 0 stands for a size from the reduction and the aspect
    int view_y_size = 0;

    bool operator==(const view_window_settings&) const = default;
};

enum class miim_order { breadth_first = 0, depth_first = 1, random_walk = 2, random_run = 3 };
enum class miim_branch { left_first = 0, right_first = 1 };

constexpr int program_release = 1822;

// Settings of particular types, which "reset" leaves alone.
struct type_options {
    int release = program_release; // the version whose behaviour the image was made with
    int system_code = 0;           // from the image file loaded last, and passed on to the next one saved
    int rseed = static_cast<int>(std::time(nullptr));
    bool rseed_given = false;

    int showdot = 0;
    int orbitdelay = 0;
    bool orbitsave = false;
    miim_order miim_traversal = miim_order::breadth_first;
    miim_branch miim_side = miim_branch::left_first;
    julibrot_mode julibrot_3d_mode = julibrot_mode::monocular;
    bool cellular_next_screen = false; // a continued automaton goes on from screen to screen

    // The equation z^degree = root that the complex Newton types solved last.
    complex_double newton_degree{3, 0};
    complex_double newton_root{1, 0};

    // The second plane of a four-dimensional formula.
    int transparent3d = 0;
    int numframes = 1;
    double mdcorners_xmin = 0;
    double mdcorners_xmax = 1.5;
    double mdcorners_ymin = 0;
    double mdcorners_ymax = 0;
};

// The values of the option "debug" that mean something.
enum class debug_mode {
    none = 0,
    float_perspective = 22,    // even for the fixed-point orbits
    standard_loop = 90,        // no fast path and no specialised orbits
    keep_start_up = 110,       // parameter entries may use the start-up options
    time_encoding = 200,       // log how long saving takes
    no_point_queue = 300,      // the Julia window draws by a random walk
    keep_color_zero = 470,     // even in boundary tracing
    work_area_notice = 2222,   // the 3-D transform reports the memory that it uses
    no_point_shortcut = 2224,  // it draws plain points like any other fill
    complex_power_only = 6000, // even for whole exponents
};

struct program_settings {
    bool batch = false;
    bool exitnoask = false;
    bool creditscreen = true;
    bool disclaimer = true;
    bool verbose = true;
    bool param_forwarding = false; // choosing a type keeps the corners, parameters and functions
    bool keep_image_on_resize = false;
    int rate = 100;  // how often a growing picture is shown, 1 to 100
    int undo = 8192; // steps in the palette editor

    bool overwrite = false;
    bool gif87a = false;
    bool dither = false;

    debug_mode debug = debug_mode::none;
    bool debug_aux = false; // log how long calculating and loading take

    std::string fractdir; // where data files are looked for
    std::string helpdir;
    std::string savename = "fract001";         // what the box for saving an image offers first
    std::string command_file = "quilvern.par"; // what the boxes of parameter files offer first
    std::string param_file_name = "varquin.par";
};

struct user_settings {
    view_corners view;
    iteration_settings iteration;
    coloring_settings coloring;
    julibrot_settings julibrot;
    three_d_settings three_d;
    cycle_range cycling;
    given_options given;

    definition_choice formula;
    definition_choice ifs;
    definition_choice lsystem;
    image_source source;
    three_d_output output;
    view_window_settings window;
    type_options options;
    program_settings program;
};

// Returns everything that describes an image to its default.
void reset_fractal_defaults(user_settings& settings, palette_state& colors);

} // namespace varquin
