/*
 * Shared helpers for the tests: short ways to build values, printers for failure messages, tables
 * of expected results and repeatable operands.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "base/Errors.h"
#include "fixmath/FixMatrix4x4.h"

namespace zorva {

inline void PrintTo(Fix64 number, std::ostream* out) {
    *out << number.ToString() << " (raw " << number.RawValue() << ")";
}

// Restricted to types with GetHashCode, so that other types in the namespace keep the printing of
// the test framework.
template <class Value>
requires requires(Value value) {
    value.GetHashCode();
}
void PrintTo(const Value& value, std::ostream* out) {
    *out << value.ToString();
}

constexpr Fix64 Raw(std::int64_t raw) {
    return Fix64::FromRaw(raw);
}
// Truncates a double, so expected values that hang on the last bits are written with Raw.
constexpr Fix64 N(double value) {
    return Fix64(value);
}
constexpr FixVector3 V3(double x, double y, double z) {
    return {N(x), N(y), N(z)};
}
constexpr FixVector4 V4(double x, double y, double z, double w) {
    return {N(x), N(y), N(z), N(w)};
}

/// A row of a table of results.
template <class T>
struct Case {
    T actual;
    T expected;
    // As a default initializer this takes the line where the row is written, so a failure points
    // at the row and not at the loop.
    int line = __builtin_LINE();
};

template <class T>
void ExpectAll(std::initializer_list<Case<T>> cases) {
    for (const auto& row : cases) EXPECT_EQ(row.actual, row.expected) << "in the row on line " << row.line;
}

inline auto ThrowsIndexError(const char* message) {
    return testing::ThrowsMessage<IndexError>(testing::StrEq(message));
}

/// The same operands on every platform (SplitMix64).
class OperandSource {
public:
    std::uint64_t NextBits() {
        std::uint64_t bits = state += 0x9E37'79B9'7F4A'7C15;
        bits = (bits ^ bits >> 30) * 0xBF58'476D'1CE4'E5B9;
        bits = (bits ^ bits >> 27) * 0x94D0'49BB'1331'11EB;
        return bits ^ bits >> 31;
    }
    /// A number whose raw value has at most `width` bits, the sign included.
    Fix64 Next(int width) { return Raw(static_cast<std::int64_t>(NextBits()) >> (64 - width)); }
    // Draws twice, first for a width from 1 to 64, so small and large magnitudes are about equally
    // common.
    Fix64 NextOfAnySize() { return Next(static_cast<int>(NextBits() % 64) + 1); }

private:
    std::uint64_t state = 0;
};

}  // namespace zorva
