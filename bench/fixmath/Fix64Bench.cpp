#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "bench/support/Ratio.h"
#include "fixmath/Fix64.h"

namespace zorva {
namespace {

constexpr size_t OperandCount = 16384;  // More than a branch predictor can learn by heart.

/// One scalar operation after another, as in battle code: the compiler may not turn the loop into vector code.
template <class Number>
std::function<void()> Loop(double lowest, auto operation) {
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> range(lowest, 1000);
    std::vector<Number> operands;
    for (size_t i = 0; i <= OperandCount; ++i) operands.push_back(static_cast<Number>(Fix64(range(random))));

    return [operation, operands = std::move(operands), results = std::vector<Number>(OperandCount)]() mutable {
        for (size_t i = 0; i < OperandCount; ++i) {
            results[i] = operation(operands[i], operands[i + 1]);
            benchmark::ClobberMemory();
        }
    };
}

/// In alternating rounds, so that a change in the machine's load meets both.
double AgainstDouble(double lowest, auto fixedOperation, auto doubleOperation) {
    return bench::CpuRatio(Loop<Fix64>(lowest, fixedOperation), Loop<double>(lowest, doubleOperation));
}

const bench::Ratio multiply("fixmath: * against double", bench::AtMost(3),
                            [] { return AgainstDouble(-1000, std::multiplies(), std::multiplies()); });

const bench::Ratio divide("fixmath: / against double", bench::AtMost(3.5),
                          [] { return AgainstDouble(-1000, std::divides(), std::divides()); });

const bench::Ratio root("fixmath: Sqrt against double", bench::AtMost(3), [] {
    return AgainstDouble(
        0, [](Fix64 x, Fix64) { return Fix64::Sqrt(x); }, [](double x, double) { return std::sqrt(x); });
});

const bench::Ratio sine("fixmath: Sin against double", bench::AtMost(2), [] {
    return AgainstDouble(
        -1000, [](Fix64 x, Fix64) { return Fix64::Sin(x); }, [](double x, double) { return std::sin(x); });
});

}  // namespace
}  // namespace zorva
