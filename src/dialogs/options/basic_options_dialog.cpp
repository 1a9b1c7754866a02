/*
 * Edits the basic calculation options: the method of passes, the inside and outside colouring, and
 * a set of numeric scales. The fields are bound to working, a copy of the settings, which goes
 * back to the explorer in store(). Inside and outside colouring each keep a method or a colour in
 * one number, so their toggles and their scale are two views of the same value and have to agree
 * on how it is read.
 */
#include "dialogs/options/basic_options_dialog.h"

#include "base/convert.h"
#include "explorer/calculation_options.h"
#include "toolkit/dialog.h"

#include <algorithm>

namespace varquin {
namespace {

// A colouring that is one of several methods, chosen by toggles, or else a colour, chosen by a scale.
// The last toggle stands for the colour.
class method_or_color {
public:
    method_or_color(std::string prefix, int_binding value, std::vector<choice> choices)
        : prefix_(std::move(prefix)), value_(std::move(value)), choices_(std::move(choices)) {}

    field toggles(const std::string& title) const {
        // While a colour is set the toggles are given 0, the code of the last choice, whatever the
        // colour is: 7 lights the same toggle as 0. Choosing that toggle stores 0, so the colour
        // starts from there. The function copies this object because the constructor's inside and
        // outside are gone by the time the fields are used; the copied binding still leads to
        // working.
        const int_binding method([*this] { return is_color() ? 0 : value_.get(); }, value_.set);
        return framed(prefix_ + "_radio_box_frame", prefix_ + "_box_label", title,
                      radio_box(prefix_ + "_radio_box", choices_, method));
    }

    field color_scale(const std::string& title) const {
        // The scale can be moved only while the number stands for a colour. With inside at -59 a
        // method is chosen and the scale is disabled; at 7 it is enabled.
        return enabled_when([*this] { return is_color(); },
                            scale(prefix_ + "_color_scale", title, 0, 255, value_));
    }

private:
    bool is_color() const {
        // The sign is tested first because 0 is itself among the choices and would otherwise count
        // as a method. A negative number without a toggle, such as -5 for inside, is treated as a
        // colour too.
        return value_.get() >= 0 || std::ranges::count(choices_, value_.get(), &choice::value) == 0;
    }

    std::string prefix_;
    int_binding value_;
    std::vector<choice> choices_;
};

class basic_options_dialog : public settings_dialog<basic_options_values> {
public:
    explicit basic_options_dialog(workspace& work)
        : settings_dialog(work.app, {"Basic Options", "basic_options_dialog", "Basic Options", 23}),
          state_(work.state) {
        // The last choice must have the code 0, as toggles() reports 0 for a colour. The other
        // codes must be negative, or is_color() would take them for colours.
        const method_or_color inside("inside", working.inside,
                                     {{"inside_maxiter_toggle", "Maxiter", -1},
                                      {"inside_zmag_toggle", "Magnitude of Z", -59},
                                      {"inside_bof60_toggle", "Beauty of Fractals, p. 60", -60},
                                      {"inside_bof61_toggle", "Beauty of Fractals, p. 61", -61},
                                      {"inside_epscr_toggle", "Epsilon Cross", -100},
                                      {"inside_star_toggle", "Star Trail", -101},
                                      {"inside_per_toggle", "Period", -102},
                                      {"inside_nnn_toggle", "Enter a color (below)", 0}});
        // The same negative number can mean different things here and above: -2 is a method for
        // outside, but has no toggle for inside.
        const method_or_color outside("outside", working.outside,
                                      {{"outside_iter_toggle", "Iterations", -1},
                                       {"outside_real_toggle", "Iter + Real", -2},
                                       {"outside_imag_toggle", "Iter + Imaginary", -3},
                                       {"outside_mult_toggle", "Iter x Real / Imaginary", -4},
                                       {"outside_summ_toggle", "Sum of all of the above", -5},
                                       {"outside_maxiter_toggle", "Enter a color (below)", 0}});
        build(rows("basic_options_rows",
                   {columns("radio_box_rowcol", {method_toggles(), inside.toggles("Inside Color"),
                                                 outside.toggles("Outside Color")}),
                    scales(inside, outside)}),
              {"basic_dialog_help_btn", "basic_dialog_apply_btn", "basic_dialog_reset_btn",
               "basic_dialog_defaults_btn", "basic_dialog_cancel_btn", "basic_dialog_done_btn"});
    }

private:
    field method_toggles() {
        // An image file may bring any letter. Three passes have no toggle; the others mean guessing.
        const int_binding method(
            [this] {
                // Changes only what the toggles show: an unlisted letter such as 'x' lights the
                // guessing toggle, while working.passes keeps it until the user picks another
                // method. A '3' is passed through and lights none. The letter 'g' needs no place
                // in the string, since it comes out as 'g' either way.
                const char letter = code_of(working.passes);
                return std::string_view("123bt").find(letter) == std::string_view::npos ? 'g' : letter;
            },
            int_binding(working.passes).set);
        return framed("passes_radio_box_frame", "passes_box_label", "Calculation Method",
                      radio_box("passes_radio_box",
                                {{"one_pass_toggle", "One pass mode", '1'},
                                 {"two_pass_toggle", "Two passes mode", '2'},
                                 {"solid_guess_toggle", "Solid guessing mode", 'g'},
                                 {"boundary_trace_toggle", "Boundary trace mode", 'b'},
                                 {"tesseral_mode_toggle", "Tesseral mode", 't'}},
                                method));
    }

    field scales(const method_or_color& inside, const method_or_color& outside) {
        // Reading gives the stored number, but writing goes through decomposition_for, so the
        // value kept may differ from the scale's position.
        const int_binding sectors([this] { return working.decomp; },
                                  [this](int value) { working.decomp = decomposition_for(value); });
        // The two colour scales come from the same objects as the toggles, so picking a method
        // there decides whether a scale here can be used.
        return columns(
            "scale_rowcol",
            {rows("left_scales",
                  {inside.color_scale("Specific Inside Color"),
                   scale("iteration_scale", "Calculation Iterations", 2, 32767, working.maxiter),
                   scale("log_palette_scale", "Log palette (0=no,1=yes,-1=old,+n=cmprsd,-n=sqrt)", -255, 255,
                         working.logmap),
                   scale("biomorph_scale", "Biomorph Color", -1, 255, working.biomorph)}),
             rows("right_scales",
                  {outside.color_scale("Specific Outside Color"),
                   scale("decomposition_scale", "Decomposition (2,4,8,..,256, 0=Off)", 0, 256, sectors),
                   scale("fill_color_scale", "Fill Color", -255, 255, working.fillcolor),
                   scale("orbit_delay_scale", "Orbit Delay", 0, 10000, working.orbitdelay)})});
    }

    // Yields a copy of the part of the settings that basic_options_values holds, so edits don't
    // touch the explorer before store().
    basic_options_values current() const override { return state_.settings; }

    bool store() override {
        store_basic_options(state_, working);
        return true;
    }

    explorer& state_;
};

} // namespace

void show_basic_options_dialog(workspace& work) {
    work.app.kept<basic_options_dialog>(work).open();
}

} // namespace varquin
