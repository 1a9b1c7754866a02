// A figure is one row of the speed table: a measurement, and the goal that it is held against.
#pragma once

#include "image/geometry.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace varquin {

inline const std::string seahorse = "corners=-0.7536/-0.7336/0.1239/0.1389 maxiter=2000 periodicity=no";

// The same picture from a formula, whose file `main` writes.
inline const std::string seahorse_formula =
    "type=formula formulafile=square.frm formulaname=square " + seahorse;

struct goal {
    enum { at_least, at_most } side;
    double limit;
    std::string unit;
};

// The measurement goes once through the rounds of the state, and returns the figure.
void add_figure(const std::string& name, const goal& wanted, std::function<double(benchmark::State&)> measure,
                int rounds = 5);

// A job that returns the seconds which the part of it that counts has taken.
using timing = std::function<double()>;

// The figure is the time of `first` divided by that of `second`. They take turns and the best round of each
// counts, so that neither is charged with whatever else the machine is doing.
void add_ratio(const std::string& name, const goal& wanted, timing first, timing second);
double ratio_of_best(benchmark::State& rounds, const timing& first, const timing& second);

// How the cost of a pixel rises from the default size to the largest. The job returns seconds.
void add_growth_figure(const std::string& name, std::function<double(extent)> job);

double seconds_of(const std::function<void()>& job);

// "Create Image" without a window.
timing drawing(const std::string& options, extent size = {640, 480});

// The most processor time, in milliseconds, that "Create Image" spends without looking for a key during its
// first quarter of a second.
double longest_wait_for_poll(const std::string& options, extent size = {640, 480});

// The same for any job that asks this host for keys. The last wait is the one from the last look to the end.
class recording_host;
double longest_wait_for_poll(recording_host& user, const std::function<void()>& job);

void add_calculation_figures();
void add_file_figures();
void add_window_figures();

} // namespace varquin
