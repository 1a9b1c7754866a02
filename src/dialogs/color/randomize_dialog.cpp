/*
 * Shows the eight randomization modes and eight segment functions as two columns of radio buttons
 * bound straight to the shared color tools. A mode held by modifier keys is laid over the stored
 * one: `sync_randmap_toggles` hands it in, the mode column displays it and Apply uses it, while
 * the stored mode stays as it was. Handing in no mode uncovers the stored one again.
 */
#include "dialogs/color/randomize_dialog.h"

#include "base/convert.h"
#include "display/cycling_clock.h"
#include "toolkit/dialog.h"

#include <fmt/core.h>

namespace varquin {
namespace {

// Numbers the choices consecutively from `first_number`; the number is both the choice's value and
// part of the toggle's name. With `randmap_func` and 1, the third label gets value 3 and the name
// `randmap_func_3_toggle`.
field numbered_choices(const std::string& name, const char* title, int first_number,
                       std::initializer_list<const char*> labels, const int_binding& value) {
    std::vector<choice> choices;
    for (int number = first_number; const char* label : labels) {
        choices.push_back({fmt::format("{}_{}_toggle", name, number), label, number});
        ++number;
    }
    return framed(name + "_frame", name + "_label", title, radio_box(name + "_radio_box", choices, value),
                  centered_title());
}

// The choices take effect at once, for the function keys too, so Cancel has nothing to take back.
class randmap_dialog : public dialog {
public:
    explicit randmap_dialog(workspace& work)
        : dialog(work.app, {"Randomize color palette", "randmap_dialog", "Randomize color palette", 14}),
          tools_(color_tools_of(work)) {
        const int_binding mode([this] { return code_of(shown_mode()); },
                               [this](int number) {
                                   tools_.randmap_mode = ramp_mode{number};
                                   // A choice made here ends the held mode; otherwise `shown_mode`
                                   // would go on returning that and hide the new choice.
                                   held_mode_.reset();
                               });
        const field modes =
            numbered_choices("randmap_mode", "Palette randomization mode", 0,
                             {"Block mode (darker end first)", "Reverse mode (brighter end first)",
                              "Alternate mode (darker end first)", "Alternate mode (brighter end first)",
                              "Blend mode (darker end first)", "Blend mode (brighter end first)",
                              "Smooth mode (darker end first)", "Smooth mode (brighter end first)"},
                             mode);
        const field functions =
            numbered_choices("randmap_func", "Palette randomization function", 1,
                             {"One segment", "Two segments", "16-color segments", "8-color segments",
                              "Random segments (largest)", "Random segments (large)",
                              "Random segments (small)", "Random segments (smallest)"},
                             tools_.randmap_function);
        build(columns("randmap_columns", {modes, functions}),
              {{"randmap_help_button", "Help", [this] { read_help(); }},
               {"randmap_apply_button", "Apply",
                [this] { tools_.randomize_palette(tools_.randmap_function, shown_mode()); }},
               {"randmap_reset_button", "Reset", [this] { show_held_mode(std::nullopt); }},
               {"randmap_dflt_button", "Defaults", [this] { defaults(); }},
               {"randmap_cancel_button", "Cancel", [this] { close(); }},
               {"randmap_done_button", "Close", [this] { close(); }}});
    }

    // Has to store the mode before the refresh, since the mode binding reads it through
    // `shown_mode`.
    void show_held_mode(std::optional<ramp_mode> mode) {
        held_mode_ = mode;
        fields.show_values();
    }

private:
    ramp_mode shown_mode() const { return held_mode_.value_or(tools_.randmap_mode); }

    void defaults() {
        // Both settings are written first, because the refresh in `show_held_mode` reads them
        // back.
        tools_.randmap_mode = default_ramp_mode;
        tools_.randmap_function = default_palette_function;
        show_held_mode(std::nullopt);
    }

    color_tools& tools_;
    std::optional<ramp_mode> held_mode_;
};

} // namespace

void randomize_palette_dialog(workspace& work) {
    auto& randomize = work.app.kept<randmap_dialog>(work);
    // The dialog is kept between uses and `sync_randmap_toggles` passes over it while closed, so a
    // held mode from last time could still be in it.
    randomize.show_held_mode(std::nullopt);
    randomize.show();
}

void sync_randmap_toggles(workspace& work, std::optional<ramp_mode> held_mode) {
    if (auto* randomize = work.app.find<randmap_dialog>(); randomize && randomize->is_open())
        randomize->show_held_mode(held_mode);
}

} // namespace varquin
