// The circular functions of Fix64 and their tables.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "base/Errors.h"
#include "fixmath/Fix64.h"

namespace zorva {
namespace {

constexpr int LastEntry = Fix64::LUT_SIZE - 1;

/// A quarter wave of a function, computed with the C library. A few entries lie so close to a whole raw unit that the
/// library's last bit would decide them; those are pinned to what the correctly rounded result gives.
struct Table {
    struct Pin {
        int index;
        std::int64_t raw;
    };

    Table(double (*function)(double), std::initializer_list<Pin> pins) {
        for (int i = 0; i <= LastEntry; ++i) {
            const double angle = i * std::numbers::pi * 0.5 / LastEntry;  // Regrouping this changes entries.
            entries[i] = Fix64(function(angle)).RawValue();
        }
        for (const auto& [index, raw] : pins) entries[index] = raw;
    }

    Fix64::Lut entries;
};

/// 2^28 whole turns, raw: 2 pi with 28 more bits than `PI_TIMES_2` has.
constexpr std::uint64_t ManyTurns = 0x6487'ED51'10B4'611A;
constexpr int LastHalving = 28;
static_assert(ManyTurns >> LastHalving == Fix64::PI_TIMES_2);

/// Takes the remainder by each halving of `ManyTurns` from the `First` to the `Last`. The magnitude is at most twice
/// each divisor, so subtracting does the work of dividing.
template <int First, int Last>
std::uint64_t RemoveTurns(std::uint64_t magnitude) {
#pragma GCC unroll 32
    for (int halving = First; halving <= Last; ++halving) {
        const std::uint64_t turns = ManyTurns >> halving;
        if (magnitude == 2 * turns) return 0;
        magnitude = std::min(magnitude, magnitude - turns);  // Wraps to a huge value when there is too little.
    }
    return magnitude;
}

/// An angle in [0, 2 pi]. Removing large multiples first keeps large angles far more exact than one remainder would.
std::int64_t WithinOneTurn(std::int64_t angle) {
    constexpr int firstSmallHalving = 21;  // Everyday angles, up to about 1600, are below all earlier divisors.
    auto magnitude = static_cast<std::uint64_t>(Fix64::FastAbs(Fix64::FromRaw(angle)).RawValue());
    if (magnitude >= ManyTurns >> (firstSmallHalving - 1)) magnitude = RemoveTurns<0, firstSmallHalving - 1>(magnitude);
    const auto rest = static_cast<std::int64_t>(RemoveTurns<firstSmallHalving, LastHalving>(magnitude));
    return angle < 0 ? Fix64::PI_TIMES_2 - rest : rest;
}

/// An angle within its quadrant, and how the first quarter wave is mirrored to give that quadrant.
struct QuadrantAngle {
    Fix64 angle;
    bool flipHorizontal;
    bool flipVertical;
};

QuadrantAngle ClampSinValue(std::int64_t angle) {
    static_assert(Fix64::Pi == 2 * Fix64::PI_OVER_2);
    const std::int64_t turn = WithinOneTurn(angle);
    const std::int64_t quadrant = turn / Fix64::PI_OVER_2;  // 4 for a whole turn.
    return {Fix64::FromRaw(turn % Fix64::PI_OVER_2), quadrant % 2 != 0, quadrant >= 2};
}

/// Where an angle in [0, pi / 2] lies in the tables: the nearest entry, and the way from there in entries.
struct TablePosition {
    explicit TablePosition(Fix64 angle) {
        const Fix64 position = Fix64::FastMul(angle, Fix64::LutInterval);
        const Fix64 rounded = Fix64::Round(position);
        offset = Fix64::FastSub(position, rounded);
        nearest = static_cast<int>(rounded);
        second = nearest + Fix64::Sign(offset);
    }

    /// How much a rising function grows over `offset`, given its values at the two entries.
    Fix64 Rise(Fix64 atNearest, Fix64 atSecond) const {
        return Fix64::FastMul(offset, Fix64::FastAbs(Fix64::FastSub(atNearest, atSecond)));
    }

    int nearest;
    int second;
    Fix64 offset;
};

Fix64 SineEntry(const Fix64::Lut& table, int index, bool mirrored) {
    return Fix64::FromRaw(table[mirrored ? LastEntry - index : index]);
}

/// Wraps, and takes no branch: a stream of angles changes quadrant unpredictably.
Fix64 NegatedIf(bool negate, Fix64 value) {
    const std::int64_t mask = -static_cast<std::int64_t>(negate);
    return Fix64::FastSub(Fix64::FromRaw(value.RawValue() ^ mask), Fix64::FromRaw(mask));
}

/// The angle whose sine is the cosine of `x`, reached by a step toward zero that can't overflow.
Fix64 QuarterTurnAhead(Fix64 x) {
    return x > 0 ? x - (Fix64::PI + Fix64::PiOver2) : x + Fix64::PiOver2;
}

/// Euler's series, for z in [0, 1].
Fix64 AtanSeries(Fix64 z) {
    constexpr int mostTerms = 28;
    const Fix64 square = z * z;
    const Fix64 squarePlusOne = square + 1;
    Fix64 sum = Fix64::One;
    Fix64 term = Fix64::One;
    for (int n = 1; n <= mostTerms && term != 0; ++n) {
        term *= square * (2 * n) / (squarePlusOne * (2 * n + 1));
        sum += term;
    }
    return sum * z / squarePlusOne;
}

}  // namespace

const Fix64::Lut& Fix64::SinLut() {
    static const Table table([](double angle) { return std::sin(angle); }, {{187000, 0xFD58'DA15}, {LastEntry, ONE}});
    return table.entries;
}

const Fix64::Lut& Fix64::TanLut() {
    static const Table table([](double angle) { return std::tan(angle); }, {
                                                                               {179067, 0x4'D1A0'47F5},
                                                                               {204972, 0x8F'66C8'E9A5},
                                                                               {205389, 0x107'B928'E495},
                                                                               {205782, 0x4EC'4C7B'7A0B},
                                                                               {205875, 0x2E8B'8DEB'A4A2},
                                                                               {LastEntry, MAX_VALUE},  // The pole.
                                                                           });
    return table.entries;
}

Fix64 Fix64::Sin(Fix64 x) {
    const Lut& table = SinLut();
    const auto [angle, flipHorizontal, flipVertical] = ClampSinValue(x.m_rawValue);
    const TablePosition position(angle);
    const Fix64 nearest = SineEntry(table, position.nearest, flipHorizontal);
    const Fix64 rise = position.Rise(nearest, SineEntry(table, position.second, flipHorizontal));
    return NegatedIf(flipVertical, FastAdd(nearest, NegatedIf(flipHorizontal, rise)));
}

Fix64 Fix64::FastSin(Fix64 x) {
    const auto [angle, flipHorizontal, flipVertical] = ClampSinValue(x.m_rawValue);
    // The last 13636 raw units below a quarter turn would fall one entry past the table: they count as the last one.
    const int index = std::min(static_cast<int>(angle.m_rawValue >> 15), LastEntry);
    return NegatedIf(flipVertical, SineEntry(SinLut(), index, flipHorizontal));
}

Fix64 Fix64::Cos(Fix64 x) {
    return Sin(QuarterTurnAhead(x));
}

Fix64 Fix64::FastCos(Fix64 x) {
    return FastSin(QuarterTurnAhead(x));
}

Fix64 Fix64::Tan(Fix64 x) {
    const Fix64 angle = Abs(x % PI);
    const bool pastPole = angle > PiOver2;
    const TablePosition position(pastPole ? PI - angle : angle);
    const Lut& table = TanLut();
    const Fix64 nearest = FromRaw(table[std::min(position.nearest, LastEntry)]);
    const Fix64 second = FromRaw(table[std::min(position.second, LastEntry)]);
    return NegatedIf((x < 0) != pastPole, FastAdd(nearest, position.Rise(nearest, second)));
}

Fix64 Fix64::Atan(Fix64 z) {
    if (z < 0) return -Atan(-z);
    return z > One ? PiOver2 - AtanSeries(One / z) : AtanSeries(z);
}

Fix64 Fix64::Atan2(Fix64 y, Fix64 x) {
    constexpr Fix64 k = FromRaw(0x47AE'147A);  // 0.28
    if (x == 0) return Sign(y) * PiOver2;

    const Fix64 z = y / x;
    const Fix64 denominator = One + k * z * z;
    if (denominator == MaxValue) return y < 0 ? -PiOver2 : PiOver2;

    if (Abs(z) < One) {
        const Fix64 atan = z / denominator;
        if (x > 0) return atan;
        return y < 0 ? atan - PI : atan + PI;
    }
    const Fix64 atan = PiOver2 - z / (z * z + k);
    return y < 0 ? atan - PI : atan;
}

Fix64 Fix64::Acos(Fix64 x) {
    if (Abs(x) > One) throw ArgumentError("Value outside [-1, 1] passed to Acos: x");
    if (x == 0) return PiOver2;
    const Fix64 angle = Atan(Sqrt(One - x * x) / x);
    return x < 0 ? angle + PI : angle;
}

Fix64 Fix64::Asin(Fix64 x) {
    if (Abs(x) > One) return Zero;
    if (Abs(x) == One) return Sign(x) * PiOver2;
    return Atan(x / Sqrt(One - x * x));
}

}  // namespace zorva
