#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "fixmath/Fix64.h"

namespace zorva::battle {

/// Knuth's subtractive generator. Stored reports depend on its exact sequence.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int32_t seed);

    /// From 0 to 2^31 - 2.
    int32_t Next();

private:
    std::array<int32_t, 56> words{};  // Slot 0 is unused.
    size_t first = 0;
    size_t second = 21;
};

/// The only source of random draws in a battle; owned by the battle state. One extra, missing or reordered draw changes
/// everything after it, so give each draw a statement of its own. Drawing before `SetSeed` throws.
class XRandomUtil {
public:
    void SetSeed(int32_t seed);

    int32_t Next();
    /// In [0, maxValue); draws also for 0 and throws below it.
    int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
    /// In [minValue, maxValue); draws also for an empty range and throws for a reversed one.
    int32_t Next(int32_t minValue, int32_t maxValue);

    /// With p the whole percent of the chance: true above 99 and false below 1, without a draw; else `Next(100) <= p`.
    bool ToIntRandom(Fix64 chance);
    bool ToIntRandom(std::string_view chance);
    /// Always draws; a chance of 0 passes on the draw 0.
    bool ToFix64Random(Fix64 chance);
    /// One of a hundred even steps from `min` up to, but without, `max`.
    Fix64 Random(Fix64 min, Fix64 max);

    /// One draw for each item, the last one too.
    template <class List>
    void ShuffleList(List& list) {
        const auto count = static_cast<int32_t>(list.size());
        for (int32_t i = 0; i < count; ++i) std::swap(list[i], list[Next(i, count)]);
    }

    int32_t CurSeed = 0;

private:
    std::optional<SubtractiveGenerator> xRandom;
};

}  // namespace zorva::battle
