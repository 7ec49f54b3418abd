/*
 * Collects the rows that benchmarks define at namespace scope, then measures and prints them one
 * by one from main. Constructing a Ratio only stores it. All times come from one routine, which
 * repeats the work until a round is long enough to time and keeps the best round. The exit code is
 * 1 if a row that ran misses its target.
 */
#include "bench/support/Ratio.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

namespace zorva::bench {
namespace {

struct Row {
    std::string name;
    Target target;
    std::function<double()> measure;
};

// Rows register from several files before main, in no fixed order among the files, so the list is
// made on first use.
std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

double TimeCalls(clockid_t clock, const std::function<void()>& work, long calls) {
    timespec start, end;
    clock_gettime(clock, &start);
    for (long i = 0; i < calls; ++i) work();
    clock_gettime(clock, &end);
    // The nanoseconds may run backwards: from 1.9 s to 2.1 s is 1 - 0.8 = 0.2.
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9;
}

// Doubles the calls until a round takes 20 ms: work of 3 ms is timed at 1, 2, 4 and 8 calls, and
// the best round of 8 is divided by 8.
double BestSeconds(clockid_t clock, const std::function<void()>& work) {
    constexpr double shortestRound = 0.02;
    long calls = 1;
    double best = TimeCalls(clock, work, calls);
    while (best < shortestRound) best = TimeCalls(clock, work, calls *= 2);

    // Work of more than a second gets two rounds in all, other work seven.
    const int moreRounds = best > 1 ? 1 : 6;
    for (int round = 0; round < moreRounds; ++round) best = std::min(best, TimeCalls(clock, work, calls));
    return best / double(calls);
}

/// Takes the standard output for the table alone: what the measured code logs there is dropped.
std::FILE* TakeStandardOutput() {
    // The copy has to be made first, as freopen then points stdout itself at /dev/null.
    std::FILE* table = fdopen(dup(STDOUT_FILENO), "w");
    return table && std::freopen("/dev/null", "w", stdout) ? table : stderr;
}

bool Report(std::FILE* table, const Row& row) {
    const double ratio = row.measure();
    const auto [bound, isUpperBound] = row.target;
    const bool holds = isUpperBound ? ratio <= bound : ratio >= bound;
    fmt::print(table, "{:<72} {:>10.4g}  {} {:<8g} {}\n", row.name, ratio, isUpperBound ? "<=" : ">=", bound,
               holds ? "ok" : "short");
    std::fflush(table);
    return holds;
}

}  // namespace

Ratio::Ratio(std::string name, Target target, std::function<double()> measure) {
    Rows().push_back({std::move(name), target, std::move(measure)});
}

double CpuSeconds(const std::function<void()>& work) {
    return BestSeconds(CLOCK_THREAD_CPUTIME_ID, work);
}

double CpuRatio(const std::function<void()>& work, const std::function<void()>& reference) {
    return RatioOfTurns([&] { return CpuSeconds(work); }, [&] { return CpuSeconds(reference); });
}

double RatioOfTurns(const std::function<double()>& work, const std::function<double()>& reference) {
    // Infinity, so that the first turn replaces it.
    double bestWork = std::numeric_limits<double>::infinity();
    double bestReference = bestWork;
    for (int turn = 0; turn < 5; ++turn) {
        bestWork = std::min(bestWork, work());
        bestReference = std::min(bestReference, reference());
    }
    return bestWork / bestReference;
}

double WallSeconds(const std::function<void()>& work) {
    return BestSeconds(CLOCK_MONOTONIC, work);
}

}  // namespace zorva::bench

int main(int argc, char** argv) {
    // An empty filter is found in each name, so without an argument all rows run.
    const std::string filter = argc > 1 ? argv[1] : "";
    std::FILE* table = zorva::bench::TakeStandardOutput();
    bool allHold = true;
    for (const auto& row : zorva::bench::Rows()) {
        // &= calls Report even after a miss, so the table is complete.
        if (row.name.find(filter) != std::string::npos) allHold &= zorva::bench::Report(table, row);
    }
    return allHold ? 0 : 1;
}
