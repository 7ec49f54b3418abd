/*
 * Sorts places rather than the keys themselves, with one counting pass per differing byte, from
 * the byte that counts least to the one that counts most. Each pass keeps ties in the order of the
 * pass before.
 */
#include "engine/render/DrawSorter.h"

#include <numeric>

namespace zorva::engine {

std::span<const uint32_t> DrawSorter::Sort() {
    order.resize(keys.size());
    scratch.resize(keys.size());
    std::iota(order.begin(), order.end(), 0u);

    Key varyingBits{};
    for (const Key& key : keys) {
        for (size_t word = 0; word < KeyWords; ++word) varyingBits[word] |= key[word] ^ keys.front()[word];
    }
    for (size_t word = KeyWords; word-- > 0;) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (varyingBits[word] >> shift & 0xFF) SortByByte(word, shift);
        }
    }
    // The span points into `order`, so the next `Sort` overwrites it.
    return order;
}

void DrawSorter::SortByByte(size_t word, int shift) {
    std::array<uint32_t, 256> next{};
    for (const Key& key : keys) ++next[key[word] >> shift & 0xFF];
    // Turns counts into first places: 2, 0, 3 become 0, 2, 2.
    std::exclusive_scan(next.begin(), next.end(), next.begin(), 0u);
    for (const uint32_t place : order) scratch[next[keys[place][word] >> shift & 0xFF]++] = place;
    order.swap(scratch);
}

}  // namespace zorva::engine
