/*
 * Runs a compiled formula over numbered slots that hold its variables, constants and intermediate
 * results. make_formula_orbit wraps one formula_machine in two callbacks: the first loads the
 * pixel and runs the initialisation, the second runs the iteration once and tells whether the
 * orbit ends. The first must come before the second, since the iteration works on what it left in
 * the slots. Slots and random state outlive a pixel, so a formula that reads them can depend on
 * the order of the pixels.
 */
#include "formula/formula_orbit.h"

#include "base/convert.h"
#include "engine/random_numbers.h"
#include "settings/view.h"

#include <cstdlib>
#include <ctime>
#include <span>

namespace varquin {
namespace {

// The source of "rand", whose parts are fractions of `fixed_shift` bits.
class formula_random {
public:
    explicit formula_random(int fixed_shift) : shift_(fixed_shift) {}

    bool is_seeded() const { return seeded_; }

    void seed_from_clock() { restart(static_cast<unsigned>(std::time(nullptr))); }

    // Only the first seed counts; later ones go on from where the sequence is.
    void seed(complex_double value) {
        // exchange returns the old flag, so the value reaches the state on the first call alone; a
        // later srand only reseeds the library from the running state.
        if (!std::exchange(seed_given_, true))
            state_ = low_bits(value.x) ^ low_bits(value.y);
        restart(state_ ^ (state_ >> 16));
    }

    complex_double next_value() { return {next_fraction(), next_fraction()}; }

private:
    std::uint32_t low_bits(double part) const {
        return static_cast<std::uint32_t>(saturate<std::int64_t>(std::ldexp(part, shift_)));
    }

    void restart(unsigned library_seed) {
        std::srand(library_seed);
        seeded_ = true;
        // Each round brings in 15 bits and moves the older ones up by 15, so three rounds (45
        // places) are the fewest that reach all 32 bits of the state.
        for (int i = 0; i < 3; ++i)
            advance();
    }

    std::uint32_t advance() { return state_ ^= (state_ << 15) | random_15_bits(); }
    // Keeps the top `shift_` bits, so the result is at least 0 and below 1: with a shift of 29 the
    // largest is (2^29 - 1) / 2^29.
    double next_fraction() { return std::ldexp(advance() >> (32 - shift_), -shift_); }

    int shift_;
    std::uint32_t state_ = 0;
    bool seeded_ = false;
    bool seed_given_ = false;
};

// The pixel's point in a four-dimensional formula, which knows no skew and stops a step short of the far
// edges.
complex_double pixel_to_coords(point pixel, const image_constants& image) {
    const complex_double diagonal = bottom_right(image.corners) - top_left(image.corners);
    return top_left(image.corners) + complex_double{pixel.x * (diagonal.x / image.image_width),
                                                    pixel.y * (diagonal.y / image.image_height)};
}

constexpr complex_double truth(bool holds) {
    return {holds ? 1.0 : 0.0, 0};
}

// The slots. The two parts of a value are kept apart: were they neighbours, the compiler would load them as
// one, which stalls the processor right after they were stored as two.
class value_store {
public:
    explicit value_store(const std::vector<complex_double>& values) {
        for (const complex_double value : values) {
            x_.push_back(value.x);
            y_.push_back(value.y);
        }
    }

    complex_double operator[](value_slot slot) const { return {x_[slot], y_[slot]}; }

    void set(value_slot slot, complex_double value) {
        x_[slot] = value.x;
        y_[slot] = value.y;
    }

private:
    std::vector<double> x_;
    std::vector<double> y_;
};

class formula_machine {
public:
    formula_machine(formula_program program, const image_constants& image, const type_options& options)
        : program_(std::move(program)), values_(program_.values), random_(image.fixed_shift),
          four_dimensional_(options.transparent3d != 0), second_point_{options.mdcorners_xmin,
                                                                       options.mdcorners_ymin} {
        // Set once, unlike the pixel, so a formula that assigns to p1 or p2 keeps the new value
        // for later pixels.
        values_.set(p1_slot, image.complex_param1);
        values_.set(p2_slot, image.complex_param2);
        if (program_.uses_rand)
            random_.seed_from_clock();
    }

    void formula_per_pixel(point pixel, const image_constants& image) {
        values_.set(pixel_slot,
                    four_dimensional_ ? pixel_to_coords(pixel, image) : image.grid.point_of(pixel));
        values_.set(xy_slot, values_[pixel_slot]);
        if (four_dimensional_)
            values_.set(zt_slot, second_point_);
        // z is not cleared here, so a formula that gives it no value before the colon starts from
        // where the last pixel left it.
        run(program_.initialisation);
    }

    bool formula_orbit(orbit_state& orbit) {
        // One draw serves the whole iteration: each use of rand in it reads the same number unless
        // srand replaces it.
        if (random_.is_seeded())
            values_.set(rand_slot, random_.next_value());
        run(program_.iteration);
        orbit.old_z = orbit.new_z = values_[z_slot];
        // True ends the orbit. With |z| < 4 as the last statement, the slot holds 1 while the test
        // holds, and this is false.
        return values_[program_.condition].x == 0;
    }

private:
    void run(std::span<const formula_instruction> instructions) {
        // Both operands are copied before the result is written, so it may go to one of their
        // slots. The right one is read even for operations of one value, so it must name an
        // existing slot.
        for (const formula_instruction& instruction : instructions)
            values_.set(instruction.result,
                        result_of(instruction, values_[instruction.left], values_[instruction.right]));
    }

    complex_double result_of(const formula_instruction& instruction, complex_double a, complex_double b) {
        using enum formula_op;
        switch (instruction.op) {
        case op_add: return a + b;
        case op_sub: return a - b;
        case op_mul: return a * b;
        case op_div: return complex_divide(a, b);
        case op_pwr: return complex_power(a, b);
        case op_lt: return truth(a.x < b.x);
        case op_lte: return truth(a.x <= b.x);
        case op_gt: return truth(a.x > b.x);
        case op_gte: return truth(a.x >= b.x);
        case op_eq: return truth(a.x == b.x);
        case op_ne: return truth(a.x != b.x);
        case op_and: return truth(a.x != 0 && b.x != 0);
        case op_or: return truth(a.x != 0 || b.x != 0);
        case op_mul_add: return a * b + values_[instruction.third];
        case op_mod_lt: return truth(norm(a) < values_[instruction.third].x);
        case op_mod_lte: return truth(norm(a) <= values_[instruction.third].x);
        case op_neg: return {-a.x, -a.y};
        case op_mod: return {norm(a), 0};
        case op_sqr: values_.set(last_sqr_slot, {norm(a), 0}); return square(a);
        // Draws at once, so that the result and rand are the same new number.
        case op_srand:
            random_.seed(a);
            values_.set(rand_slot, random_.next_value());
            return values_[rand_slot];
        case op_call: return instruction.routine(a);
        // `op_store` ends here: it copies the left slot to the result slot.
        default: return a;
        }
    }

    // Must stay ahead of `values_`, which is built from `program_.values` after the parameter has
    // been moved into this member.
    formula_program program_;
    value_store values_;
    formula_random random_;
    bool four_dimensional_;
    complex_double second_point_;
};

} // namespace

std::unique_ptr<orbit_routine> make_formula_orbit(formula_program program, const image_constants& image,
                                                  const type_options& options) {
    const auto machine = std::make_shared<formula_machine>(std::move(program), image, options);
    return make_orbit_routine(
        [machine](orbit_state& orbit, const image_constants& constants) {
            machine->formula_per_pixel(orbit.pixel, constants);
        },
        [machine](orbit_state& orbit, const image_constants&) { return machine->formula_orbit(orbit); });
}

} // namespace varquin
