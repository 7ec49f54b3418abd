/*
 * Turns one seed into a repeatable sequence of integers and derives ranges, chances and
 * fixed-point values from it. The draws all pass through the generator's Next, which changes its
 * state, so equal seeds and equal calls in equal order give equal results.
 */
#include "battle/core/XRandomUtil.h"

#include <cstdlib>

#include "base/Errors.h"
#include "base/Numbers.h"

namespace zorva::battle {
namespace {

constexpr int32_t Modulus = INT32_MAX;
constexpr size_t WordCount = 55;

/// For large seeds the words start out negative and the difference wraps; the sequence depends on that.
int32_t Difference(int32_t a, int32_t b) {
    const int32_t difference = WrappingSubtract(a, b);
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    // The absolute value of INT32_MIN doesn't fit an int32_t, so the modulus stands in for it.
    // Seeds 5 and -5 give the same sequence.
    int32_t previous = 161803398 - (seed == INT32_MIN ? Modulus : std::abs(seed));
    int32_t next = 1;
    words[WordCount] = previous;
    for (size_t i = 1; i < WordCount; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once.
        int32_t& word = words[21 * i % WordCount];
        word = next;
        next = Difference(previous, next);
        previous = word;
    }
    for (int round = 0; round < 4; ++round) {
        // Works in place and in rising order: slot 25 already reads the new value of slot 1.
        // Another order gives another sequence.
        for (size_t i = 1; i <= WordCount; ++i) words[i] = Difference(words[i], words[1 + (i + 30) % WordCount]);
    }
}

int32_t SubtractiveGenerator::Next() {
    // Both indices run from 1 to 55 and then back to 1, which keeps slot 0 out of play.
    first = first % WordCount + 1;
    second = second % WordCount + 1;
    // Keeps the result below the modulus, so that the sample in the ranged Next stays below 1 and
    // maxValue is never drawn.
    const bool isModulus = WrappingSubtract(words[first], words[second]) == Modulus;
    return words[first] = isModulus ? Modulus - 1 : Difference(words[first], words[second]);
}

void XRandomUtil::SetSeed(int32_t seed) {
    CurSeed = seed;
    xRandom.emplace(seed);
}

int32_t XRandomUtil::Next() {
    return Require(xRandom).Next();
}

int32_t XRandomUtil::Next(int32_t minValue, int32_t maxValue) {
    // The difference of two int32_t values can overflow an int32_t, hence the wider type.
    const int64_t range = int64_t{maxValue} - minValue;
    if (range < 0 || range > Modulus) Throw<ArgumentError>("Cannot draw from [{}, {})", minValue, maxValue);
    const double sample = Next() / static_cast<double>(Modulus);
    return static_cast<int32_t>(sample * static_cast<double>(range)) + minValue;
}

bool XRandomUtil::ToIntRandom(Fix64 chance) {
    const auto percent = static_cast<int32_t>(chance * 100);
    if (percent > 99) return true;
    return percent >= 1 && Next(100) <= percent;
}

bool XRandomUtil::ToIntRandom(std::string_view chance) {
    return ToIntRandom(Fix64::Parse(chance));
}

bool XRandomUtil::ToFix64Random(Fix64 chance) {
    return chance * 100 >= Next(100);
}

Fix64 XRandomUtil::Random(Fix64 min, Fix64 max) {
    // From 2 to 4, a draw of 25 gives the share 0.25 and the result 2.5.
    const Fix64 share = Fix64(Next(0, 100)) / 100;
    return (max - min) * share + min;
}

}  // namespace zorva::battle
