#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

/// A speed target is a ratio of two figures from one run, so that it means the same on any machine:
///
///     const bench::Ratio multiply("fixmath: * against double", bench::AtMost(3), [] {
///         return bench::CpuSeconds(MultiplyFixed) / bench::CpuSeconds(MultiplyDouble);
///     });
namespace zorva::bench {

struct Target {
    double bound;
    bool isUpperBound;
};

constexpr Target AtMost(double bound) {
    return {bound, true};
}
constexpr Target AtLeast(double bound) {
    return {bound, false};
}

/// One row of ./bench.sh. Define it at namespace scope.
struct Ratio {
    Ratio(std::string name, Target target, std::function<double()> measure);
};

/// The calling thread's processor time for one call of `work`: the best of several rounds.
double CpuSeconds(const std::function<void()>& work);
/// `work` against `reference` in processor time. Their rounds take turns, so that a change in the machine's load meets
/// both: for ratios that lie close to their target.
double CpuRatio(const std::function<void()>& work, const std::function<void()>& reference);
/// The same for two sides that can't both be ready at once, such as two states of the engine: each turn sets its side
/// up and gives the processor time of one call, as CpuSeconds does.
double RatioOfTurns(const std::function<double()>& work, const std::function<double()>& reference);
/// CpuSeconds by the wall clock, for work on several threads or processes.
double WallSeconds(const std::function<void()>& work);

}  // namespace zorva::bench
