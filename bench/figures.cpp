/*
 * Registers measurements with Google Benchmark and prints each as a table row with its goal and a
 * verdict. Ratios and growth figures all end in `add_figure`, whose job measures, compares and
 * leaves the last three cells in the label for the reporter. `main` sets up the directory, the
 * environment and the formula file first, then registers the figures, and only then runs them.
 */
#include "figures.h"

#include "support/harness.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace varquin {
namespace {

// Prints Markdown.
class table_reporter : public benchmark::BenchmarkReporter {
    // Returning false would keep the benchmarks from running.
    bool ReportContext(const Context&) override {
        GetOutputStream() << "| Work | Measured | Goal | Met |\n|---|---|---|---|\n";
        return true;
    }

    // The label already holds the bars between its cells. Flushing after each row shows it as soon
    // as it is measured.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            GetOutputStream() << "| " << run.run_name.function_name << " | " << run.report_label << " |"
                              << std::endl;
    }
};

} // namespace

void add_figure(const std::string& name, const goal& wanted, std::function<double(benchmark::State&)> measure,
                int rounds) {
    // Copies everything, because the benchmark runs after `add_figure` has returned.
    const auto run = [=](benchmark::State& state) {
        const double figure = measure(state);
        const bool at_least = wanted.side == goal::at_least;
        const bool met = at_least ? figure >= wanted.limit : figure <= wanted.limit;
        state.counters["figure"] = figure;
        // The verdict uses the unrounded figure: 50.3 ms against at most 50 is shown as "50" and
        // still gets "**no**".
        state.SetLabel(fmt::format("{:.{}f} {} | at {} {} | {}", figure, figure < 10 ? 2 : 0, wanted.unit,
                                   at_least ? "least" : "most", wanted.limit, met ? "yes" : "**no**"));
    };
    // A fixed number of iterations makes `KeepRunning` allow just that many rounds, without trial
    // runs to find a count.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(rounds);
}

// The two bests may come from different rounds: times of 3 and 2 against 1 and 4 give 2 / 1 = 2.
double ratio_of_best(benchmark::State& rounds, const timing& first, const timing& second) {
    double best_first = HUGE_VAL;
    double best_second = HUGE_VAL;
    while (rounds.KeepRunning()) {
        best_first = std::min(best_first, first());
        best_second = std::min(best_second, second());
    }
    return best_first / best_second;
}

void add_ratio(const std::string& name, const goal& wanted, timing first, timing second) {
    add_figure(name, wanted, [=](benchmark::State& rounds) { return ratio_of_best(rounds, first, second); });
}

void add_growth_figure(const std::string& name, std::function<double(extent)> job) {
    // The inner lambda copies `job` and `size`, as the timings outlive this call.
    const auto per_pixel = [&](extent size) { return [=] { return job(size) / size.width / size.height; }; };
    add_ratio(name + ", a pixel of 2048 x 2048", {goal::at_most, 1.25, "x one of 640 x 480"},
              per_pixel(max_image_size), per_pixel(default_canvas_size));
}

double seconds_of(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

timing drawing(const std::string& options, extent size) {
    return [=] {
        test_program program(options, size);
        const double seconds = seconds_of([&] { create_image(program.state); });
        // An unfinished picture would look fast, so it ends the run instead of giving a figure.
        if (program.status() != image_status::complete)
            throw std::runtime_error("no picture from " + options);
        return seconds;
    };
}

double longest_wait_for_poll(recording_host& user, const std::function<void()>& job) {
    const std::clock_t start = std::clock();
    std::clock_t last = start;
    std::clock_t longest = 0;
    user.on_poll = [&] {
        const std::clock_t now = std::clock();
        // Takes the time since the last look and makes this look the last one, in one step.
        longest = std::max(longest, now - std::exchange(last, now));
        if (now - start > CLOCKS_PER_SEC / 4)
            user.press_after(0);
    };
    job();
    // Counts the stretch from the last look to the end, or the whole job if it never looked. The
    // callback is then removed, since it refers to locals.
    user.on_poll();
    user.on_poll = nullptr;
    return 1000.0 * longest / CLOCKS_PER_SEC;
}

double longest_wait_for_poll(const std::string& options, extent size) {
    test_program program(options, size);
    return longest_wait_for_poll(program.user, [&] { create_image(program.state); });
}

} // namespace varquin

int main(int argc, char** argv) {
    using namespace varquin;
    benchmark::Initialize(&argc, argv);
    // `Initialize` has taken out the options it knows, so whatever is left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const scratch_directory scratch;
    setenv("VARQUINDIR", VARQUIN_DATA, 1);
    write_text("square.frm", "square { z=pixel: z=z*z+pixel, |z|<=4 }\n");

    add_calculation_figures();
    add_file_figures();
    add_window_figures();
    table_reporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
