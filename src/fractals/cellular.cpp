/*
 * Runs a one-dimensional cellular automaton and draws one generation per canvas row. The type
 * parameters become an `automaton`, the first row comes from a digit string or from random states,
 * and each later row is looked up from the sums of the row above it. The canvas is the memory
 * between calls: the resume data holds just a row number, and the colours of that row are read
 * back as states. Parameters that cannot be used throw `cellular_abort`, which `cellular_calc`
 * turns into a message for the user.
 */
#include "fractals/cellular.h"

#include "engine/random_numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace varquin {
namespace {

using cells = std::vector<std::uint8_t>;

constexpr int max_string_length = 16;

// Thrown with the text that tells the user why the automaton cannot run.
struct cellular_abort {
    std::string text;
};

struct automaton {
    int cell_max_state = 0;
    int cell_radius = 0;
    cells rule;                // the next state, by the sum of the neighbourhood
    cells initial_string;      // centred among `max_string_length` cells
    bool random_cells = false; // the first line and the edges of every line are random

    // A neighbourhood has 2r + 1 cells, each at most `cell_max_state`, and the sum 0 needs an
    // entry too. Type 21 gives 3 * 1 + 1 = 4 digits and type 42 gives 5 * 3 + 1 = 16, which no
    // accepted type exceeds.
    int cell_rule_length() const { return (2 * cell_radius + 1) * cell_max_state + 1; }
    std::uint8_t random_state() const {
        return static_cast<std::uint8_t>(std::rand() % (cell_max_state + 1));
    }
};

// A sign, a point or an exponent in the formatted number fails the test too, so "1e+16" is refused
// at its 'e' although it is short enough.
cells digits_of(std::string_view text, int cell_max_state, std::string_view what) {
    cells digits;
    for (const char digit : text) {
        if (digit < '0' || digit > '0' + cell_max_state)
            throw cellular_abort{fmt::format("Make {} with 0's through {}'s", what, cell_max_state)};
        digits.push_back(static_cast<std::uint8_t>(digit - '0'));
    }
    return digits;
}

// The two digits of the type are the number of states and the radius.
automaton automaton_of_type(double type) {
    constexpr std::array accepted = {21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 41, 42, 51, 61};
    const int code = static_cast<std::uint16_t>(saturate<std::int64_t>(type));
    if (std::ranges::count(accepted, code) == 0)
        throw cellular_abort{"Type must be 21, 31, 41, 51, 61,\n22, 32, 42, 23, 33, 24, 25, 26, 27"};
    automaton machine;
    // The states count from 0, so type 42 has the states 0 to 3 and the radius 2.
    machine.cell_max_state = code / 10 - 1;
    machine.cell_radius = code % 10;
    return machine;
}

cells read_initial_string(double number, int cell_max_state) {
    const std::string text = fmt::format("{:.{}g}", number, max_string_length);
    if (std::ssize(text) > max_string_length)
        throw cellular_abort{"String can be a maximum of 16 digits"};
    // The length check above keeps the offset from going negative. Four digits start at cell (16 -
    // 4) / 2 = 6, and the cells around them stay 0.
    cells centred(max_string_length);
    std::ranges::copy(digits_of(text, cell_max_state, "String"),
                      centred.begin() + (max_string_length - std::ssize(text)) / 2);
    return centred;
}

// The last digit is the state for the sum 0. A rule of 0 is replaced by a random one.
cells read_rule(double& number, const automaton& machine) {
    // `number` refers to the type parameter, so a random rule stays in the settings after the
    // call.
    const int length = machine.cell_rule_length();
    if (number == 0) {
        for (int digit = 0; digit < length; ++digit)
            number = number * 10 + machine.random_state();
    }
    const std::string text = fmt::format("{:.{}g}", number, length);
    if (std::ssize(text) > length)
        throw cellular_abort{fmt::format("Rule must be {} digits long", length)};
    cells rule = digits_of(text, machine.cell_max_state, "Rule");
    // For type 21 the rule 110 turns into 0, 1, 1 and is padded to 0, 1, 1, 0, so the sums 1 and 2
    // give state 1. The padding stands for leading zeros, which a number cannot keep.
    std::ranges::reverse(rule);
    rule.resize(length);
    return rule;
}

automaton read_automaton(type_params& params, type_options& options) {
    automaton machine = automaton_of_type(params[2]);
    const auto string = saturate<std::int64_t>(params[0]);
    if (string == -1)
        reuse_last_seed(options);
    else if (string != 0)
        machine.initial_string = read_initial_string(params[0], machine.cell_max_state);
    // A string of 0 or -1 leaves `initial_string` empty, and a given seed overrides a string that
    // was read.
    machine.random_cells = machine.initial_string.empty() || options.rseed_given;
    // Seeding has to follow `reuse_last_seed` and precede `read_rule`, which may draw random
    // digits.
    seed_random_numbers(options);
    machine.rule = read_rule(params[1], machine);
    return machine;
}

cells first_line(const automaton& machine, int width) {
    cells line(width);
    if (machine.random_cells)
        std::ranges::generate(line, [&] { return machine.random_state(); });
    else
        std::ranges::copy(machine.initial_string, line.begin() + (width - 1 - max_string_length) / 2);
    return line;
}

cells next_generation(const automaton& machine, const cells& line) {
    const int radius = machine.cell_radius;
    const int last = static_cast<int>(line.size()) - 1;
    cells next(line.size());
    // Cells this near an edge get no sum of their own. Without random cells they stay 0.
    for (int i = 0; machine.random_cells && i <= radius; ++i) {
        next[i] = machine.random_state();
        next[last - i] = machine.random_state();
    }

    // The sum slides along the line. It starts one cell short, with 2r cells, and each turn adds
    // the cell entering on the right and afterwards drops the one leaving on the left.
    int sum = std::accumulate(line.begin(), line.begin() + 2 * radius, 0);
    for (int col = radius; col < last - radius; ++col) {
        sum += line[col + radius];
        // A line that was read back from the canvas may hold any colour.
        if (sum >= std::ssize(machine.rule))
            throw cellular_abort{fmt::format("Bad t={}, aborting\n", sum)};
        next[col] = machine.rule[sum];
        sum -= line[col - radius];
    }
    return next;
}

void set_cellular_palette(palette_state& colors, host& user) {
    constexpr rgb state_colors[] = {{0, 0, 0},    {42, 0, 0},   {10, 35, 10},
                                    {13, 12, 29}, {60, 58, 18}, {42, 21, 0}};
    if (colors.saved_palette)
        return;
    // Six colours are enough, since type 61 has the highest state, 5. The rest of the palette
    // stays as it was.
    std::ranges::copy(state_colors, colors.palette.begin());
    user.store_palette();
}

// A row of -1 fails the range check in `run_automaton`, which then begins again with the first
// line.
image_status interrupt_after(int row, calc_progress& progress) {
    progress.resume_data = cellular_resume_data(row);
    return image_status::resumable;
}

image_status run_automaton(calculation& calc) {
    const int width = calc.image.image_width;
    const int height = calc.image.image_height;
    const automaton machine = read_automaton(calc.settings.iteration.params, calc.settings.options);
    // A first screen has no resume data, so it stops at the bottom even with the option set. Once
    // continued, the image runs until a key is pressed or a line aborts it.
    const bool endless = calc.settings.options.cellular_next_screen && !calc.resume_data.empty();
    double& starting_row = calc.settings.iteration.params[3];

    cells line(width);
    std::int32_t row = 0;
    if (load_resume_data(calc.resume_data, row) && row >= 0 && row < height) {
        calc.canvas.get_line(row, 0, line);
    } else {
        line = first_line(machine, width);
        // This also resets `row`, which refused resume data may have left at -1.
        calc.canvas.put_line(row = 0, 0, line);
        for (auto hidden = saturate<std::int64_t>(starting_row); hidden > 0; --hidden) {
            line = next_generation(machine, line);
            // No row shows this generation, so continuing has to start over.
            if (calc.keys.key_pressed_after(width))
                return interrupt_after(-1, calc.progress);
        }
        calc.canvas.put_line(0, 0, line);
    }

    while (row < height - 1 || endless) {
        if (++row == height) {
            row = 0;
            // Keeps the parameter equal to the generation in the top row: from 0 with 200 rows it
            // becomes 200. A negative start skipped no generations, so it counts as 0.
            starting_row = std::max(starting_row, 0.0) + height;
        }
        line = next_generation(machine, line);
        calc.canvas.put_line(row, 0, line);
        if (calc.keys.key_pressed_after(width))
            return interrupt_after(row, calc.progress);
    }
    return image_status::complete;
}

} // namespace

// The width must match the `std::int32_t` that `run_automaton` loads.
bytes cellular_resume_data(int row) {
    return save_resume_data(std::int32_t{row});
}

image_status cellular_calc(calculation& calc) {
    set_cellular_palette(calc.colors, calc.user);
    try {
        return run_automaton(calc);
    } catch (const cellular_abort& abort) {
        calc.user.show_message(message_kind::notice, abort.text);
        return image_status::parameters_changed;
    }
}

} // namespace varquin
