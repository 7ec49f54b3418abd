#include <cmath>
#include <random>
#include <vector>

#include "bench/support/Ratio.h"
#include "fixmath/Fix64.h"

namespace zorva {
namespace {

constexpr size_t OperandCount = 16384;  // More than a branch predictor can learn by heart.

/// One scalar operation after another, as in battle code: the compiler may not turn the loop into vector code.
template <class Number>
double SecondsOf(double lowest, auto operation) {
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> range(lowest, 1000);
    std::vector<Number> operands;
    for (size_t i = 0; i <= OperandCount; ++i) operands.push_back(static_cast<Number>(Fix64(range(random))));

    std::vector<Number> results(OperandCount);
    return bench::CpuSeconds([&, in = operands.data(), out = results.data()] {
        for (size_t i = 0; i < OperandCount; ++i) {
            out[i] = operation(in[i], in[i + 1]);
            benchmark::ClobberMemory();
        }
    });
}

double AgainstDouble(double lowest, auto fixedOperation, auto doubleOperation) {
    return SecondsOf<Fix64>(lowest, fixedOperation) / SecondsOf<double>(lowest, doubleOperation);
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
