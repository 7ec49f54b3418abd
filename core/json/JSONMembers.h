#pragma once

#include <span>
#include <string_view>

#include "core/json/JSONNode.h"

namespace zorva::json {

class Tally;

/// The keys and values of one JSON object. They lie in slots whose order is the key order: a new key takes the slot
/// that was freed last, or else a new one at the end. Each value holds a reference.
class Members {
public:
    static constexpr int32_t NoSlot = -1;

    static uint32_t HashOf(std::string_view key);

    struct Slot {
        bool IsFree() const { return value == nullptr; }
        std::string_view Key() const { return {key, keySize}; }

        const char* key;
        Storage* value;
        uint32_t keySize : 31;
        uint32_t ownsKey : 1;  ///< Else the key lies in the blocks of the object's document.
        uint32_t hash;         ///< In a free slot, the next free slot.
    };

    Members() = default;
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;
    ~Members() { FreeLists(); }

    int Count() const { return count; }
    std::span<const Slot> Slots() const { return {slots, size}; }
    Storage* ValueIn(int32_t slot) const { return slots[slot].value; }

    int32_t SlotOf(std::string_view key) const;
    int32_t SlotAt(int position) const;

    /// Room for `capacity` slots in the object's own blocks, while it has none.
    void Adopt(Slot* room, size_t capacity);
    /// Takes over the reference of `value`, which must not be null.
    void Set(std::string_view key, Storage* value, Tally& tally) { Set(key, HashOf(key), value, tally, false); }
    /// The same for a key whose hash is known. Unless `keyIsStable` a new key is copied; else it lies in the object's
    /// own blocks.
    void Set(std::string_view key, uint32_t hash, Storage* value, Tally& tally, bool keyIsStable);
    /// The same for a key that the object does not hold.
    void Insert(std::string_view key, uint32_t hash, Storage* value, bool keyIsStable);
    void Replace(int32_t slot, Storage* value, Tally& tally);
    /// Frees the slot and gives the caller the reference that it held.
    Storage* Take(int32_t slot);
    /// Drops every value; the object is empty again.
    void Clear(Tally& tally);

private:
    int32_t Find(std::string_view key, uint32_t hash) const;
    int32_t& BucketOf(uint32_t hash) { return buckets[hash & (bucketCount - 1)]; }
    /// The next slot of the same bucket.
    int32_t& NextOf(int32_t slot) { return buckets[bucketCount + slot]; }
    void Link(int32_t slot);
    void Unlink(int32_t slot);
    void RebuildBuckets();
    int32_t NewSlot();
    void FreeLists();

    Slot* slots = nullptr;
    uint32_t size = 0;
    uint32_t capacity = 0;
    bool ownsSlots = false;
    int32_t* buckets = nullptr;  ///< None while the object is small enough to be scanned; then the chains follow.
    uint32_t bucketCount = 0;
    int32_t lastFreed = NoSlot;
    int count = 0;
};

}  // namespace zorva::json
