#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace zorva::engine {

/// Puts a render queue's draws in order, in linear time: a stable radix sort that skips the bytes in which all keys
/// agree, which are most. With ten thousand draws a comparison sort would take a quarter of the frame.
class DrawSorter {
public:
    static constexpr size_t KeyWords = 7;
    /// The first word counts most.
    using Key = std::array<uint32_t, KeyWords>;

    /// Words that sort as these numbers do.
    static uint32_t Rank(int number) { return static_cast<uint32_t>(number) ^ SignBit; }
    static uint32_t Rank(float number) {
        const auto bits = std::bit_cast<uint32_t>(number == 0 ? 0.0f : number);
        return bits & SignBit ? ~bits : bits | SignBit;
    }

    void Clear() { keys.clear(); }
    void Add(const Key& key) { keys.push_back(key); }
    /// The keys' places in the order of adding, from the lowest key to the highest.
    std::span<const uint32_t> Sort();

private:
    static constexpr uint32_t SignBit = 1u << 31;

    void SortByByte(size_t word, int shift);

    std::vector<Key> keys;
    std::vector<uint32_t> order;
    std::vector<uint32_t> scratch;
};

}  // namespace zorva::engine
