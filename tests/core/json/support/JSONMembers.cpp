/*
 * Keeps an object's members in a slot vector and finds them by scanning while there are few, or
 * through hash buckets once the vector outgrows LargestScannedObject. Buckets and the list of
 * freed slots are both chained through Slot::next, so a slot must leave one chain before it joins
 * the other.
 */
#include "tests/core/json/support/JSONMembers.h"

#include <bit>
#include <functional>

namespace zorva::reference::json {
namespace {

constexpr size_t LargestScannedObject = 16;

uint32_t HashOf(std::string_view key) {
    return static_cast<uint32_t>(std::hash<std::string_view>{}(key));
}

}  // namespace

int32_t Members::SlotOf(std::string_view key) const {
    return Find(key, HashOf(key));
}

int32_t Members::SlotAt(int position) const {
    if (position < 0 || position >= count) return NoSlot;
    // Without free slots, position and slot number are the same; otherwise the occupied slots have
    // to be counted.
    if (lastFreed == NoSlot) return position;
    for (int32_t slot = 0;; ++slot) {
        if (!slots[slot].IsFree() && position-- == 0) return slot;
    }
}

void Members::Set(std::string_view key, JSONNode value) {
    const uint32_t hash = HashOf(key);
    int32_t slot = Find(key, hash);
    if (slot != NoSlot) {
        slots[slot].value = std::move(value);
        return;
    }

    Slot entry{std::string(key), std::move(value), hash};
    if (lastFreed == NoSlot) {
        slot = static_cast<int32_t>(slots.size());
        slots.push_back(std::move(entry));
    } else {
        slot = std::exchange(lastFreed, slots[lastFreed].next);
        slots[slot] = std::move(entry);
    }
    ++count;

    // With no buckets this fails, as there is at least one slot. The 17th slot then builds them.
    if (slots.size() <= buckets.size()) {
        Link(slot);
    } else if (slots.size() > LargestScannedObject) {
        RebuildBuckets();
    }
}

JSONNode Members::Take(int32_t slot) {
    // Must come before next is overwritten below, or the rest of the bucket's chain would be lost.
    if (!buckets.empty()) Unlink(slot);
    --count;
    slots[slot].next = std::exchange(lastFreed, slot);
    return std::exchange(slots[slot].value, nullptr);
}

int32_t Members::Find(std::string_view key, uint32_t hash) const {
    // A freed slot keeps its key and hash, so IsFree() has to be checked as well.
    const auto holdsKey = [&](const Slot& slot) { return slot.hash == hash && !slot.IsFree() && slot.key == key; };
    if (buckets.empty()) {
        for (const Slot& slot : slots) {
            if (holdsKey(slot)) return static_cast<int32_t>(&slot - slots.data());
        }
        return NoSlot;
    }
    int32_t slot = buckets[hash & (buckets.size() - 1)];
    while (slot != NoSlot && !holdsKey(slots[slot])) slot = slots[slot].next;
    return slot;
}

void Members::Link(int32_t slot) {
    slots[slot].next = std::exchange(BucketOf(slots[slot].hash), slot);
}

void Members::Unlink(int32_t slot) {
    int32_t* link = &BucketOf(slots[slot].hash);
    while (*link != slot) link = &slots[*link].next;
    *link = slots[slot].next;
}

// Only called after a slot was appended, when none is free.
void Members::RebuildBuckets() {
    // The mask in BucketOf() needs a power of two: a capacity of 20 gives 32 buckets.
    buckets.assign(std::bit_ceil(slots.capacity()), NoSlot);
    for (int32_t slot = 0; slot < count; ++slot) Link(slot);
}

}  // namespace zorva::reference::json
