// Random numbers for pictures. They come from the C library's generator, so that a stored seed draws the same
// picture again.
#pragma once

#include "settings/user_settings.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace varquin {

// Unless the user gave the seed, each image takes the next one. Returns the seed that was used.
inline unsigned seed_random_numbers(type_options& options) {
    const auto seed = static_cast<unsigned>(options.rseed);
    std::srand(seed);
    if (!options.rseed_given)
        options.rseed = static_cast<int>(seed + 1);
    return seed;
}

// Makes the next `seed_random_numbers` repeat the last.
inline void reuse_last_seed(type_options& options) {
    if (!options.rseed_given)
        options.rseed = static_cast<int>(static_cast<unsigned>(options.rseed) - 1);
}

// 0 to 32767.
inline int random_15_bits() {
    return std::rand() & 0x7fff;
}

// The numbers that `std::rand` gives after this seed, without the lock that is most of their cost.
class random_sequence {
public:
    explicit random_sequence(unsigned seed) {
        initstate_r(seed, reinterpret_cast<char*>(table_.data()), sizeof table_, &generator_);
    }
    random_sequence(const random_sequence&) = delete;
    random_sequence& operator=(const random_sequence&) = delete;

    int next() {
        std::int32_t number = 0;
        random_r(&generator_, &number);
        return number;
    }

private:
    std::array<std::int32_t, 32> table_{};
    random_data generator_{};
};

} // namespace varquin
