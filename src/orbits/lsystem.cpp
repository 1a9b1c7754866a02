/*
 * Draws an L-system by walking a turtle through its expansion. The axiom and rules are compiled
 * into commands, and lsys_walker replaces symbols recursively as it goes, so memory grows with the
 * nesting and not with the length of the expansion. draw_to_fit walks twice: first with steps of
 * one pixel to measure the drawing, then with a start and step that centre it in the image. The
 * walker reports moves through a callback, which is what differs between the two walks. A failure
 * is kept in the walker and ends all levels of the recursion.
 */
#include "orbits/lsystem.h"

#include "base/text.h"
#include "orbits/lsystem_file.h"

#include <cfloat>
#include <numbers>
#include <span>

namespace varquin {
namespace {

// In 32 bits this leaves positions and steps a range of about 4096 pixels either way, so a drawing
// that strays further in the measuring walk already overflows.
constexpr int pixel_shift = 19;               // the fraction bits of positions and steps
constexpr int direction_shift = 29;           // of sines and cosines
constexpr double units_per_degree = 11930465; // of a binary angle, in which 2^32 is a full turn
constexpr int max_levels = 10000;             // of rules and brackets inside each other
constexpr int commands_between_polls = 256;

struct lsys_command {
    char symbol;
    float argument;
};

using command_list = std::span<const lsys_command>;

// Digits and points, after up to two of the prefixes "q" (the square root) and "i" (the reciprocal).
float parse_lsys_number(std::string_view& text) {
    // The root is taken before the reciprocal, whichever prefix comes first: "iq4" and "qi4" both
    // give 0.5. Without digits the value is 0, and its reciprocal is an infinity that the commands
    // have to cope with.
    const std::string_view prefixes = text.substr(0, std::min<std::size_t>(text.find_first_not_of("iq"), 2));
    text.remove_prefix(prefixes.size());
    std::string_view digits = text.substr(0, text.find_first_not_of("0123456789."));
    text.remove_prefix(digits.size());

    auto value = static_cast<float>(std::min<double>(take_real(digits).value_or(0), FLT_MAX));
    if (prefixes.find('q') != std::string_view::npos)
        value = std::sqrt(value);
    return prefixes.find('i') != std::string_view::npos ? 1 / value : value;
}

std::vector<lsys_command> compile(std::string_view text) {
    std::vector<lsys_command> commands;
    while (!text.empty()) {
        const char symbol = text.front();
        text.remove_prefix(1);
        // Other symbols take no number, so digits after them become commands of their own.
        const bool takes_number = std::string_view("/\\@c<>").find(symbol) != std::string_view::npos;
        commands.push_back({symbol, takes_number ? parse_lsys_number(text) : 0});
    }
    return commands;
}

// What "[" saves and "]" restores.
struct lsys_turtle {
    complex_fixed position; // in columns and rows
    fixed step = 1 << pixel_shift;
    int angle_index = 0;          // the direction of f and g
    std::uint32_t real_angle = 0; // the direction of d and m
    bool reverse = false;
    int color = 0;
};

// The first failure stays set and walk does not clear it, so a walker that has failed cannot be
// used again.
enum class lsys_failure { none, interrupted, too_deep, overflow };

// Leads the turtle through the expansion, which is never stored.
class lsys_walker {
public:
    // Told of every move, after it has been made.
    using pen = std::function<void(complex_fixed from, const lsys_turtle& turtle, bool draws)>;

    lsys_walker(const lsystem_definition& definition, double aspect, int num_colors, keyboard& keys)
        : axiom_(compile(definition.axiom)), aspect_(to_fixed(aspect, pixel_shift)), num_colors_(num_colors),
          keys_(keys) {
        for (const std::string& rule : definition.rules)
            rules_.push_back(compile(rule));
        for (int i = 0; i < definition.angle_count; ++i) {
            const double angle = 2 * std::numbers::pi * i / definition.angle_count;
            // The aspect is worked into the columns here, so f and g need no further correction.
            // The 29 fraction bits leave room for values below 4.
            directions_.push_back(to_fixed({std::cos(angle) * aspect, std::sin(angle)}, direction_shift));
        }
    }

    lsys_failure walk(const lsys_turtle& start, int order, pen on_move) {
        turtle_ = start;
        pen_ = std::move(on_move);
        visit(axiom_, order, 0);
        return failure_;
    }

private:
    // Runs commands up to a "]" or the end of the list, and returns those that follow.
    command_list visit(command_list commands, int depth, int level) {
        // Brackets use up levels but not depth: depth counts the replacements still allowed, level
        // the calls on the stack.
        if (level > max_levels)
            failure_ = lsys_failure::too_deep;
        while (!commands.empty() && failure_ == lsys_failure::none) {
            const lsys_command& command = commands.front();
            commands = commands.subspan(1);
            if (command.symbol == ']')
                break;
            // Each command counts as 1/256 of the work between two polls, so even a long expansion
            // that draws nothing can be stopped.
            if (keys_.key_pressed_after(keyboard::work_between_polls / commands_between_polls))
                failure_ = lsys_failure::interrupted;

            bool replaced = false;
            // There is no break, so several rules for one symbol are run one after the other. At
            // depth 0 none applies and the symbol is obeyed as it stands. Each rule must hold at
            // least its own symbol.
            for (std::size_t i = 0; depth > 0 && i < rules_.size(); ++i) {
                if (rules_[i].front().symbol == command.symbol) {
                    visit(command_list(rules_[i]).subspan(1), depth - 1, level + 1);
                    replaced = true;
                }
            }
            if (!replaced && command.symbol == '[') {
                const lsys_turtle saved = turtle_;
                // The inner call consumes everything up to the matching "]", and this level goes
                // on with what it returns. If the bracket is never closed, the rest of the list
                // belongs to it.
                commands = visit(commands, depth, level + 1);
                turtle_ = saved;
            } else if (!replaced) {
                obey(command);
            }
        }
        return commands;
    }

    // Kept out of `visit`, whose frame is on the stack thousands of times.
    [[gnu::noinline]] void obey(const lsys_command& command) {
        const int clockwise = turtle_.reverse ? -1 : 1;
        const double number = command.argument;
        switch (command.symbol) {
        case '+': turn(-clockwise); break;
        case '-': turn(clockwise); break;
        // With an odd number of directions the half is rounded down, so 5 directions turn by 2.
        case '|': turn(static_cast<int>(directions_.size()) / 2); break;
        case '!': turtle_.reverse = !turtle_.reverse; break;
        case '/': turn_by_degrees(clockwise * number); break;
        case '\\': turn_by_degrees(-clockwise * number); break;
        case '@': scale_step(number); break;
        case 'f':
        case 'g': move_along_index(command.symbol == 'f'); break;
        case 'd':
        case 'm': move_along_real_angle(command.symbol == 'd'); break;
        case 'c': turtle_.color = saturate(number) % num_colors_; break;
        case '<': shift_color(saturate(number), 1); break;
        case '>': shift_color(-saturate(number), num_colors_ - 1); break;
        // Symbols that serve just as placeholders for rules do nothing once the depth is used up.
        default: break;
        }
        if (math_overflow_)
            failure_ = lsys_failure::overflow;
    }

    // The steps are never below -1, so adding the count once is enough to avoid a negative
    // remainder. With 6 directions, one step back from 0 gives 5.
    void turn(int steps) {
        const int count = static_cast<int>(directions_.size());
        turtle_.angle_index = (turtle_.angle_index + steps + count) % count;
    }

    void turn_by_degrees(double degrees) {
        // A number such as "i0" is infinite and has no remainder, so it has to be marked here.
        math_overflow_ |= std::isinf(degrees);
        const auto units = saturate<std::int64_t>(std::fmod(degrees * units_per_degree, 0x1p32));
        // Unsigned addition wraps at a full turn. 90 degrees are 1,073,741,850 units, close to a
        // quarter of 2^32, and -90 degrees wrap to the matching angle from the other side.
        turtle_.real_angle += static_cast<std::uint32_t>(units);
    }

    void scale_step(double factor) {
        // A factor of 4096 or more does not fit beside 19 fraction bits and is marked as an
        // overflow.
        const auto scaled = saturate<std::int64_t>(std::ldexp(factor, pixel_shift));
        turtle_.step = times(turtle_.step, fixed_narrow(scaled, math_overflow_), pixel_shift);
    }

    void shift_color(std::int64_t change, int instead_of_zero) {
        // The mask wraps correctly only if the number of colours is a power of two. With 16
        // colours, "<1" takes 15 to 0, which becomes 1, and ">1" takes 1 to 0, which becomes 15,
        // so colour 0 is skipped both ways.
        const auto color = static_cast<int>((turtle_.color + change) & (num_colors_ - 1));
        turtle_.color = color != 0 ? color : instead_of_zero;
    }

    void move_along_index(bool draws) {
        const complex_fixed direction = directions_[turtle_.angle_index];
        move({times(turtle_.step, direction.x), times(turtle_.step, direction.y)}, draws);
    }

    void move_along_real_angle(bool draws) {
        const double angle = turtle_.real_angle * std::numbers::pi / 0x1p31;
        const complex_fixed direction = to_fixed({std::cos(angle), std::sin(angle)}, direction_shift);
        // The angle is arbitrary here, so the aspect is applied to the step and not taken from the
        // table of directions.
        move(
            {times(times(turtle_.step, aspect_, pixel_shift), direction.x), times(turtle_.step, direction.y)},
            draws);
    }

    void move(complex_fixed offset, bool draws) {
        const complex_fixed from = turtle_.position;
        turtle_.position = fixed_add(from, offset, math_overflow_);
        // After an overflow the position is meaningless, so the pen does not hear of it, and obey
        // then ends the walk.
        if (!math_overflow_)
            pen_(from, turtle_, draws);
    }

    fixed times(fixed a, fixed b, int shift = direction_shift) {
        return fixed_multiply(a, b, shift, math_overflow_);
    }

    std::vector<lsys_command> axiom_;
    std::vector<std::vector<lsys_command>> rules_; // the first command of each is the symbol that it replaces
    std::vector<complex_fixed> directions_;
    fixed aspect_;
    int num_colors_;
    keyboard& keys_;

    lsys_turtle turtle_;
    pen pen_;
    bool math_overflow_ = false;
    lsys_failure failure_ = lsys_failure::none;
};

// What a drawing with steps of one pixel covers along one axis, and the pixels that it is to fit into.
struct axis_fit {
    int length;
    int margin;
    // Both bounds begin at 0, where the measuring walk starts, so the starting point is always
    // part of the box.
    fixed low = 0;
    fixed high = 0;

    void include(fixed position) {
        low = std::min(low, position);
        high = std::max(high, position);
    }

    double covered() const { return from_fixed(high, pixel_shift) - from_fixed(low, pixel_shift); }
    int room() const { return length - 2 * margin; }
    float largest_scale() const { return low == high ? FLT_MAX : static_cast<float>(room() / covered()); }

    // Where the turtle must start for the drawing to be centred.
    fixed start(double scale) const {
        return to_fixed(margin - from_fixed(low, pixel_shift) * scale + (room() - covered() * scale) / 2,
                        pixel_shift);
    }
};

lsys_failure draw_to_fit(lsys_walker& walker, int order, pixel_canvas& canvas, int first_color) {
    const rectangle image{0, 0, canvas.image_width(), canvas.image_height()};
    axis_fit across{image.width, 5};
    axis_fit down{image.height, 3};
    // Moves that draw nothing are measured too, so they can make the visible drawing smaller.
    const lsys_failure failure = walker.walk({}, order, [&](complex_fixed, const lsys_turtle& turtle, bool) {
        across.include(turtle.position.x);
        down.include(turtle.position.y);
    });
    const double scale = std::min(across.largest_scale(), down.largest_scale());
    // FLT_MAX means that the turtle never left its start on either axis, so there is nothing to
    // scale or draw.
    if (failure != lsys_failure::none || scale == FLT_MAX)
        return failure;
    if (std::ldexp(scale, pixel_shift) > INT32_MAX)
        return lsys_failure::overflow;

    const lsys_turtle start{.position = {across.start(scale), down.start(scale)},
                            .step = to_fixed(scale, pixel_shift),
                            .color = first_color};
    const auto pixel_of = [](complex_fixed at) { return point{at.x >> pixel_shift, at.y >> pixel_shift}; };
    return walker.walk(start, order, [&](complex_fixed from, const lsys_turtle& turtle, bool draws) {
        if (!draws)
            return;
        // Rounding can carry the turtle out of the box that was measured.
        draw_line(pixel_of(from), pixel_of(turtle.position), [&](int x, int y) {
            if (image.contains({x, y}))
                canvas.put_color(x, y, turtle.color);
        });
    });
}

} // namespace

image_status lsystem_calc(calculation& calc) {
    const std::optional<lsystem_definition> definition = load_lsystem(calc.settings, calc.user);
    if (!definition)
        return image_status::parameters_changed;

    const image_constants& image = calc.image;
    const extent canvas = calc.canvas.canvas_size();
    // Comes to 1 when the image has the same proportions as the canvas. The leading 1.0 keeps the
    // divisions out of integer arithmetic.
    const double aspect = 1.0 * canvas.height * image.image_width / canvas.width / image.image_height;
    lsys_walker walker(*definition, aspect, image.num_colors, calc.keys);
    // A negative order is taken as 0, which draws the axiom without replacing anything.
    const int order = std::max(saturate(calc.settings.iteration.params[0]), 0);

    const lsys_failure failure = draw_to_fit(walker, order, calc.canvas, std::min(15, image.num_colors - 1));
    if (failure == lsys_failure::too_deep)
        calc.user.show_message(message_kind::warning, "insufficient memory, try a lower order");
    if (failure == lsys_failure::overflow)
        calc.user.show_message(message_kind::caution, "Internal math routines failed, try a lower order");
    // Too deep a nesting or an overflow still counts as complete once the user has been told.
    return failure == lsys_failure::interrupted ? image_status::not_resumable : image_status::complete;
}

} // namespace varquin
