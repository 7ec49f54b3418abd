#include "base/TextTable.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Text.h"

namespace zorva {

uint32_t TextTable::Add(std::string_view text) {
    const size_t hash = Hash(text);
    if (const uint32_t place = Find(text, hash); place != none) return place;
    if (size() == maxSize) throw IndexError(fmt::format("A text table holds at most {} texts", maxSize));
    if (block.size() + text.size() > UINT32_MAX) throw IndexError("A text table holds at most 4 GiB of text");

    // The table grows first, so that a failure leaves it as it was.
    if ((entries.size() + 1) * 2 > buckets.size()) {
        buckets = std::vector<Bucket>(std::max<size_t>(16, buckets.size() * 2), 0);
        for (uint32_t each = 0; each < size(); ++each) Index(each, Hash((*this)[each]));
    }
    const uint32_t place = size();
    const auto offset = static_cast<uint32_t>(block.size());
    block += text;
    entries.push_back({offset, static_cast<uint32_t>(text.size())});
    Index(place, hash);
    return place;
}

void TextTable::Clear() {
    block.clear();
    entries.clear();
    buckets.clear();
}

size_t TextTable::Hash(std::string_view text) {
    return TextHash()(text);
}

uint32_t TextTable::Find(std::string_view text, size_t hash) const {
    if (buckets.empty()) return none;
    const Bucket bits = HashBits(hash);
    for (size_t at = hash & (buckets.size() - 1); buckets[at] != 0; at = Next(at)) {
        const uint32_t place = (buckets[at] & placeMask) - 1;
        if ((buckets[at] & ~placeMask) == bits && (*this)[place] == text) return place;
    }
    return none;
}

void TextTable::Index(uint32_t place, size_t hash) {
    size_t at = hash & (buckets.size() - 1);
    while (buckets[at] != 0) at = Next(at);
    buckets[at] = HashBits(hash) | (place + 1);
}

}  // namespace zorva
