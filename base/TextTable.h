#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace zorva {

/// A set of texts, each known by its place in the order they were added. The texts lie one after another in one
/// block, with a small table of their hashes beside it, so that thousands of them stay dense in the cache where a map
/// of strings spreads them over the heap: a hot update looks every record up in several lists. Texts are only added,
/// or all cleared at once.
class TextTable {
public:
    static constexpr uint32_t none = UINT32_MAX;
    /// The most texts a table holds; their bytes may come to 4 GiB.
    static constexpr uint32_t maxSize = (1u << 24) - 1;

    /// The text's place: a new text goes last, one added before keeps its first place. Throws IndexError when the
    /// table is full.
    uint32_t Add(std::string_view text);
    /// The text's place, or `none`.
    uint32_t Find(std::string_view text) const { return Find(text, Hash(text)); }
    bool Contains(std::string_view text) const { return Find(text) != none; }

    std::string_view operator[](uint32_t place) const {
        const Entry& entry = entries[CheckIndex(place, entries.size())];
        return std::string_view(block).substr(entry.offset, entry.length);
    }
    uint32_t size() const { return static_cast<uint32_t>(entries.size()); }
    bool empty() const { return entries.empty(); }
    void Clear();

private:
    struct Entry {
        uint32_t offset;
        uint32_t length;
    };

    /// One past a text's place in the low bits, or 0 when the bucket is free, with bits of the text's hash above
    /// them: a probe reads the text only when those match.
    using Bucket = uint32_t;
    static constexpr Bucket placeMask = (1u << 24) - 1;

    static size_t Hash(std::string_view text);
    static Bucket HashBits(size_t hash) { return static_cast<Bucket>(hash >> 32) & ~placeMask; }
    uint32_t Find(std::string_view text, size_t hash) const;
    size_t Next(size_t bucket) const { return (bucket + 1) & (buckets.size() - 1); }
    void Index(uint32_t place, size_t hash);

    std::string block;
    std::vector<Entry> entries;
    std::vector<Bucket> buckets;  // Open addressing, at most half full.
};

}  // namespace zorva
