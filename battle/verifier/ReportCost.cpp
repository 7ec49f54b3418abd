#include "battle/verifier/ReportCost.h"

#include <algorithm>
#include <utility>

namespace zorva::battle {
namespace {

// Bytes that the parsed report holds, from the sizes of its records with glibc's allocator on 64-bit Linux (a heap
// block is its size plus 8, rounded up to 16). Checked against the peak of replays of 16 MiB reports made of nothing
// else: 1,048,439 touches peak 48.1 bytes each above the body, 508,334 placements 82.9 (with the fixed cost of the
// replay), 1.3 million hero values 11 each, or 41 when the replay takes them (see also the "peak memory" row of
// bench/battle/verifier/VerifierBench.cpp).
/// An operation that names a unit: its record (32), its place in the list (8) and in the list by frame (8).
constexpr uint64_t UnitOperation = 48;
/// A placement: its record (64) and its two places.
constexpr uint64_t Placement = 80;
/// A hero of the report's own table: its slot and index entry, up to twice over while the table grows, and an empty
/// table of values.
constexpr uint64_t Hero = 256;
/// One of a hero's values, likewise.
constexpr uint64_t HeroValue = 96;
/// Each byte of the game version: read as text, where each malformed byte becomes three, copied into the findings, and
/// formatted into log lines.
constexpr uint64_t VersionByte = 12;
/// Each byte of the score text, which is parsed where it lies.
constexpr uint64_t ScoreByte = 2;
/// Each byte of a text that lies in the zeros after the data, which stays one byte in each copy.
constexpr uint64_t ZeroTextByte = 4;
/// Each byte of an operation's record while it is read, if it reads past its end: a copy with its zero padding (two),
/// and its guid as text, in which each malformed byte becomes three, in a string that grows by doubling. Measured on a
/// record of 16 MiB of 0xFF: 5.8.
constexpr uint64_t RecordByte = 7;

/// The fewest bytes of an operation that can be read, and of a placement.
constexpr uint64_t SmallestOperation = 10;
constexpr uint64_t SmallestPlacement = 19;

/// Reads as the report's reader does, zeros after the data up to a capacity, but copies nothing. Past the capacity the
/// real reader throws, and so reading stops there.
class Walk {
public:
    struct End {};

    Walk(ByteSpan data, uint64_t capacity) : data(data), capacity(capacity) {}

    int64_t Read(int size) {
        if (at + size > capacity) throw End();
        uint64_t value = 0;
        for (int i = 0; i < size; ++i, ++at) value = value << 8 | (at < data.size() ? data[at] : 0);
        if (at > data.size()) isPastData = true;
        return size == 2 ? int16_t(value) : size == 4 ? int32_t(value) : int64_t(value);
    }

    /// The data part of the next `length` bytes.
    ByteSpan Block(int64_t length) {
        if (length < 0 || at + length > capacity) throw End();
        const uint64_t from = std::min<uint64_t>(at, data.size());
        at += length;
        if (at > data.size()) isPastData = true;
        return data.subspan(from, std::min<uint64_t>(at, data.size()) - from);
    }

    const ByteSpan data;
    const uint64_t capacity;
    uint64_t at = 0;
    /// The real reader then holds a copy of the data with its zeros.
    bool isPastData = false;
};

/// The capacity that a buffer grown by doubling from `start` reaches to hold `end` bytes.
uint64_t Grown(uint64_t start, uint64_t end) {
    while (start <= end) start *= 2;
    return start;
}

uint64_t CostOfHeroes(ByteSpan block, uint64_t length) {
    Walk heroes(block, Grown(16, length));
    uint64_t cost = 0;
    try {
        for (int64_t heroesLeft = heroes.Read(2); heroesLeft > 0; --heroesLeft) {
            heroes.Read(4);
            cost += Hero;
            bool hasZeroType = false;  // A hero's values in the zeros after the data are all of type 0: one value.
            for (int64_t valuesLeft = heroes.Read(2); valuesLeft > 0; --valuesLeft) {
                heroes.Read(2), heroes.Read(4);
                if (heroes.isPastData && std::exchange(hasZeroType, true)) continue;
                cost += HeroValue;
            }
        }
    } catch (const Walk::End&) {
    }
    return cost + (heroes.isPastData ? heroes.capacity : 0);
}

uint64_t CostOfOperation(Walk& report, uint64_t& longest) {
    const int64_t length = report.Read(4);
    if (length == 0) throw Walk::End();
    const ByteSpan record = report.Block(length);
    const auto size = static_cast<uint64_t>(length);  // Positive, or `Block` would have stopped.
    longest = std::max(longest, size);
    const auto type = Walk(record, 2 * length).Read(2);
    // The record of a shorter one reads past its zeros, which stops the reading, as does a type that reports don't
    // hold.
    if (type == 3 && size + 4 >= SmallestPlacement) return Placement;
    if ((type == 1 || type == 2 || type == 5 || type == 6) && size + 4 >= SmallestOperation) return UnitOperation;
    throw Walk::End();
}

}  // namespace

uint64_t ReportCost::Reading(uint64_t length) {
    return 5 * length;
}

uint64_t ReportCost::Of(ByteSpan report) {
    Walk walk(report, report.empty() ? 16 : 2 * report.size());
    uint64_t cost = Replay + report.size();
    uint64_t longestRecord = 0;
    try {
        walk.Read(8), walk.Read(2);
        if (walk.Read(2) == 3) {
            const int64_t scoreLength = walk.Read(4);
            walk.Block(scoreLength);
            cost += ScoreByte * scoreLength;
        }
        walk.Read(4), walk.Read(1);
        const int64_t heroesLength = walk.Read(4);
        cost += CostOfHeroes(walk.Block(heroesLength), heroesLength);
        walk.Read(4), walk.Read(4);
        const int64_t versionLength = walk.Read(4);
        const uint64_t versionData = walk.Block(versionLength).size();
        cost += VersionByte * versionData + ZeroTextByte * (static_cast<uint64_t>(versionLength) - versionData);
        walk.Read(4), walk.Read(4), walk.Read(8);
        for (int64_t left = walk.Read(4); left > 0; --left) cost += CostOfOperation(walk, longestRecord);
    } catch (const Walk::End&) {
    }
    return cost + RecordByte * longestRecord + (walk.isPastData ? walk.capacity : 0);
}

}  // namespace zorva::battle
