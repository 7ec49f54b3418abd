#pragma once

#include <vector>

#include "tests/core/json/support/JSONNode.h"

namespace zorva::reference::json {

/// The keys and values of one JSON object. They lie in slots whose order is the key order: a new key takes the slot
/// that was freed last, or else a new one at the end.
class Members {
public:
    static constexpr int32_t NoSlot = -1;

    struct Slot {
        bool IsFree() const { return value.IsAbsent(); }

        std::string key;
        JSONNode value;
        uint32_t hash = 0;
        int32_t next = NoSlot;  ///< The next slot of the same bucket, or the next free slot.
    };

    int Count() const { return count; }
    const std::vector<Slot>& Slots() const { return slots; }
    JSONNode& ValueIn(int32_t slot) { return slots[slot].value; }

    int32_t SlotOf(std::string_view key) const;
    int32_t SlotAt(int position) const;

    void Reserve(size_t capacity) { slots.reserve(capacity); }
    /// `value` must not be absent.
    void Set(std::string_view key, JSONNode value);
    /// Frees the slot and returns what it held.
    JSONNode Take(int32_t slot);

private:
    int32_t Find(std::string_view key, uint32_t hash) const;
    int32_t& BucketOf(uint32_t hash) { return buckets[hash & (buckets.size() - 1)]; }
    void Link(int32_t slot);
    void Unlink(int32_t slot);
    void RebuildBuckets();

    std::vector<Slot> slots;
    std::vector<int32_t> buckets;  ///< Empty while the object is small enough to be scanned.
    int32_t lastFreed = NoSlot;
    int count = 0;
};

}  // namespace zorva::reference::json
