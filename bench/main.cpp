// Times each job for us and for a peer, in interleaved rounds, and judges the ratio of the medians.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "comparison.hpp"

namespace wrenfold::bench {
namespace {

// Medians per iteration, in the microseconds that `register_job` asks for.
struct Times {
    double cpu;
    double wall;
};

struct Medians : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates come only with more than one repetition. With `--benchmark_repetitions=1`
            // the map stays empty, and `report` then returns false.
            if (run.aggregate_name != "median") continue;
            // The function name lacks suffixes such as "/real_time", so it equals the name given
            // to `register_job`, which `report` looks up.
            by_name[run.run_name.function_name] = {run.GetAdjustedCPUTime(),
                                                   run.GetAdjustedRealTime()};
        }
    }

    std::map<std::string, Times> by_name;
};

void register_job(const std::string& name, const std::function<void()>& job) {
    // Holds a reference to the caller's function, which must stay in place until the benchmarks
    // have run.
    const auto time = [&job](benchmark::State& state) {
        while (state.KeepRunning()) {
            job();
            benchmark::ClobberMemory();
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), time)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

/// Prints a row of the table, and tells whether the target is met.
bool judge(const Comparison& comparison, const char* measure, double ours, double peer,
           double target) {
    const bool met = ours / peer <= target;
    std::printf("%-30s %-7s %-5s %10.1f %10.1f %6.2f %6.2f  %s\n", comparison.name.c_str(),
                comparison.peer_name.c_str(), measure, ours, peer, ours / peer, target,
                met ? "ok" : "MISSED");
    return met;
}

bool report(const std::vector<Comparison>& comparisons, const std::map<std::string, Times>& times) {
    std::printf("%-30s %-7s %-5s %10s %10s %6s %6s\n", "case", "peer", "time", "ours, us",
                "peer, us", "ratio", "target");
    // A run without medians counts as a failure, not as a success with nothing missed.
    bool all_met = !times.empty();
    for (const Comparison& each : comparisons) {
        // A filter on the command line can leave out either side, and a ratio needs both.
        if (!times.contains(each.name + "/ours") || !times.contains(each.name + "/peer")) continue;
        const Times ours = times.at(each.name + "/ours");
        const Times peer = times.at(each.name + "/peer");
        // `&=` does not short-circuit, so rows after a missed target are still printed.
        if (each.cpu_target) all_met &= judge(each, "CPU", ours.cpu, peer.cpu, *each.cpu_target);
        if (each.wall_target)
            all_met &= judge(each, "wall", ours.wall, peer.wall, *each.wall_target);
    }
    return all_met;
}

}  // namespace
}  // namespace wrenfold::bench

int main(int argc, char** argv) {
    using namespace wrenfold::bench;

    // These precede the user's arguments because the last value given for a flag wins.
    // Interleaving spreads the repetitions of all jobs over the run, so a slow spell of the
    // machine does not fall on one side alone.
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    // The argument list points into these strings, so `defaults` must outlive the parsing.
    for (std::string& option : defaults) arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Exit status 2 means a bad argument, and 1 a missed target or no medians.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

    std::vector<Comparison> comparisons;
    add_sprite_comparisons(comparisons);
    add_pixel_comparisons(comparisons);
    add_drawing_comparisons(comparisons);
    // Registration waits until the vector is complete: growing it later would move the functions
    // that the registered jobs refer to.
    for (const Comparison& each : comparisons) {
        register_job(each.name + "/ours", each.ours);
        register_job(each.name + "/peer", each.peer);
    }

    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    return report(comparisons, medians.by_name) ? 0 : 1;
}
