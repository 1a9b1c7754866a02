// The colour maps that come with the program for the julibrot types and the starfield.
#pragma once

namespace varquin {

constexpr const char* altern_map_name = "altern.map";    // white at 1, fading to black
constexpr const char* glasses_map_name = "glasses1.map"; // a red ramp and a blue one

} // namespace varquin
