/*
 * Stores an object's members in an array of slots and finds them by key hash. Small objects are
 * scanned slot by slot; once the array outgrows that, buckets with chains of slot numbers take
 * over. Removal empties a slot and threads it into a free list, so the other members keep their
 * places, and insertion uses that list before it appends. The slots, the live count, the free list
 * and the chains must change together.
 */
#include "core/json/JSONMembers.h"

#include <bit>
#include <cstring>

#include "base/Errors.h"
#include "core/json/JSONStorage.h"

namespace zorva::json {
namespace {

constexpr size_t LargestScannedObject = 16;

uint64_t Mix(uint64_t value) {
    value ^= value >> 32;
    value *= 0xD6E8FEB86659FD93u;
    return value ^ (value >> 32);
}

}  // namespace

/// Keys are short: a multiplication per eight bytes.
uint32_t Members::HashOf(std::string_view key) {
    // Starting from the length keeps "a" apart from "a" with a zero byte after it, since the tail
    // is padded with zeros.
    uint64_t hash = key.size() * 0x9E3779B97F4A7C15u;
    size_t at = 0;
    for (; at + 8 <= key.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, key.data() + at, 8);
        hash = Mix(hash ^ word);
    }
    uint64_t tail = 0;
    for (size_t shift = 0; at < key.size(); ++at, shift += 8) tail |= uint64_t{static_cast<uint8_t>(key[at])} << shift;
    return static_cast<uint32_t>(Mix(hash ^ tail));
}

namespace {

char* HeapCopy(std::string_view key) {
    char* copy = new char[key.size()];
    // An empty key may have a null data pointer, which `memcpy` must not get.
    if (!key.empty()) std::memcpy(copy, key.data(), key.size());
    return copy;
}

}  // namespace

int32_t Members::SlotOf(std::string_view key) const {
    return Find(key, HashOf(key));
}

int32_t Members::SlotAt(int position) const {
    if (position < 0 || position >= count) return NoSlot;
    if (lastFreed == NoSlot) return position;
    // Free slots are passed over: with slot 1 free, position 1 is slot 2.
    for (int32_t slot = 0;; ++slot) {
        if (!slots[slot].IsFree() && position-- == 0) return slot;
    }
}

void Members::Adopt(Slot* room, size_t roomFor) {
    slots = room;
    capacity = Text::Narrow(roomFor);
}

void Members::Set(std::string_view key, uint32_t hash, Storage* value, Tally& tally, bool keyIsStable) {
    const int32_t slot = Find(key, hash);
    if (slot != NoSlot) return Replace(slot, value, tally);
    Insert(key, hash, value, keyIsStable);
}

void Members::Insert(std::string_view key, uint32_t hash, Storage* value, bool keyIsStable) {
    int32_t slot;
    const bool appended = lastFreed == NoSlot;
    // The freed slot's `hash` is the next head of the free list, so it is read before the slot is
    // filled.
    slot = appended ? NewSlot() : std::exchange(lastFreed, static_cast<int32_t>(slots[lastFreed].hash));
    if (key.size() >= (size_t{1} << 31)) throw FormatError("JSON: a key is too long");
    slots[slot] = {keyIsStable ? key.data() : HeapCopy(key), value, static_cast<uint32_t>(key.size()), !keyIsStable,
                   hash};
    // Counted before a rebuild, which links the slots below `count`.
    ++count;

    if (size <= bucketCount) {
        Link(slot);
    } else if (size > LargestScannedObject) {
        RebuildBuckets();
    }
}

void Members::Replace(int32_t slot, Storage* value, Tally& tally) {
    Drop(std::exchange(slots[slot].value, value), tally);
}

Storage* Members::Take(int32_t slot) {
    // Unlinking needs the key's hash, which the free-list link overwrites further down.
    if (buckets) Unlink(slot);
    --count;
    Slot& entry = slots[slot];
    if (entry.ownsKey) delete[] entry.key;
    entry.key = nullptr;
    entry.keySize = entry.ownsKey = 0;
    entry.hash = static_cast<uint32_t>(std::exchange(lastFreed, slot));
    return std::exchange(entry.value, nullptr);
}

void Members::Clear(Tally& tally) {
    for (uint32_t slot = 0; slot < size; ++slot) {
        if (slots[slot].value) Drop(slots[slot].value, tally);
    }
    FreeLists();
    // Adopted slots are let go, not reused: with no capacity left the next insertion allocates.
    size = capacity = bucketCount = 0;
    ownsSlots = false;
    lastFreed = NoSlot;
    count = 0;
}

int32_t Members::Find(std::string_view key, uint32_t hash) const {
    // A free slot's `hash` is a link that may match by chance, so `IsFree` is tested too.
    const auto holdsKey = [&](const Slot& slot) { return slot.hash == hash && !slot.IsFree() && slot.Key() == key; };
    if (!buckets) {
        for (uint32_t slot = 0; slot < size; ++slot) {
            if (holdsKey(slots[slot])) return static_cast<int32_t>(slot);
        }
        return NoSlot;
    }
    int32_t slot = buckets[hash & (bucketCount - 1)];
    while (slot != NoSlot && !holdsKey(slots[slot])) slot = buckets[bucketCount + slot];
    return slot;
}

void Members::Link(int32_t slot) {
    NextOf(slot) = std::exchange(BucketOf(slots[slot].hash), slot);
}

void Members::Unlink(int32_t slot) {
    // Walking the addresses of the links spares a special case for the head of the chain. The slot
    // must be in its chain.
    int32_t* link = &BucketOf(slots[slot].hash);
    while (*link != slot) link = &NextOf(*link);
    *link = NextOf(slot);
}

// Only called after a slot was appended, when none is free.
void Members::RebuildBuckets() {
    delete[] buckets;
    bucketCount = std::bit_ceil(capacity);
    // The first half holds the chain heads, the second half one link per slot: with 32 buckets,
    // slot 20 has its link at index 52.
    buckets = new int32_t[2 * size_t{bucketCount}];
    std::fill_n(buckets, bucketCount, NoSlot);
    for (int32_t slot = 0; slot < count; ++slot) Link(slot);
}

int32_t Members::NewSlot() {
    if (size == capacity) {
        const uint32_t larger = std::max<uint32_t>(4, Text::Narrow(size_t{capacity} * 2));
        auto* moved = new Slot[larger];
        // Slots are copied as raw bytes, so the ownership of their keys moves along.
        if (size > 0) std::memcpy(moved, slots, size * sizeof(Slot));
        if (ownsSlots) delete[] slots;
        slots = moved;
        capacity = larger;
        ownsSlots = true;
    }
    return static_cast<int32_t>(size++);
}

// Frees keys and arrays only; references to values are not given up here.
void Members::FreeLists() {
    for (uint32_t slot = 0; slot < size; ++slot) {
        if (slots[slot].ownsKey) delete[] slots[slot].key;
    }
    if (ownsSlots) delete[] slots;
    delete[] buckets;
    slots = nullptr;
    buckets = nullptr;
}

}  // namespace zorva::json
