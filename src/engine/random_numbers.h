// Random numbers for pictures. They come from the C library's generator, so that a stored seed draws the same
// picture again.
#pragma once

#include "settings/user_settings.h"

#include <cstdlib>

namespace varquin {

// Unless the user gave the seed, each image takes the next one.
inline void seed_random_numbers(type_options& options) {
    const auto seed = static_cast<unsigned>(options.rseed);
    std::srand(seed);
    if (!options.rseed_given)
        options.rseed = static_cast<int>(seed + 1);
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

} // namespace varquin
