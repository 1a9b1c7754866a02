// What the bifurcation and Lyapunov types share: a real population P that a map with a growth rate r changes.
#pragma once

#include <cmath>

namespace varquin {

inline bool population_escaped(double population) {
    return !(std::abs(population) <= 100000);
}

// r P (1 - P).
constexpr double logistic_map(double rate, double population) {
    return rate * population * (1 - population);
}

} // namespace varquin
