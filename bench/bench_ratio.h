#pragma once
// The closing ratio lines of the benchmarks that measure our code against a reference (a library
// or a plain memory copy) in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gw::bench {

// Registers a benchmark whose median over repetitions a ratio line reads.
inline void RegisterRepeated(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->MinTime(0.2)
        ->Repetitions(5)
        ->DisplayAggregatesOnly(true);
}

// Keeps each benchmark's median processor time per iteration over its repetitions for the
// closing ratios. Processor time and the median of interleaved repetitions keep other work on
// a busy machine from tilting the comparison.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints "label ratio": the median time of `numerator` over that of `denominator`; nothing
    // when either did not run.
    void PrintRatio(const char* label, const std::string& numerator, const std::string& denominator) const {
        const auto a = times_.find(numerator);
        const auto b = times_.find(denominator);
        if (a == times_.end() || b == times_.end() || b->second <= 0) return;
        std::printf("%s %.2f\n", label, a->second / b->second);
    }

private:
    std::map<std::string, double> times_;
};

// Runs the registered benchmarks with their repetitions interleaved, so that the two sides of a
// ratio alternate instead of running back to back.
inline void RunInterleaved(int argc, char** argv, RatioReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
}

}  // namespace gw::bench
