#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Text.h"

namespace zorva {

template <class Key>
using DefaultHash = std::conditional_t<std::is_same_v<Key, std::string>, TextHash, std::hash<Key>>;

/// A hash map that is walked in insertion order; assigning to a key keeps its place. As with a vector, inserting may
/// move the entries. Erasing moves nothing, so a walk may erase. Text keys can be looked up by string_view.
template <class Key, class Mapped, class Hash = DefaultHash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;

private:
    using Slot = std::optional<value_type>;

    template <class Map, class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(Map* map, size_t at) : map(map), at(at) { SkipErased(); }

        Entry& operator*() const { return *map->slots[at]; }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Iterator(map, at + 1); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(map, at + 1)); }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void SkipErased() {
            while (at < map->slots.size() && !map->slots[at]) ++at;
            if (at >= map->slots.size()) at = none;
        }

        Map* map = nullptr;
        size_t at = none;
    };

public:
    using iterator = Iterator<OrderedMap, value_type>;
    using const_iterator = Iterator<const OrderedMap, const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, mapped] : entries) Set(key, mapped);
    }

    size_t size() const { return slots.size() - (slots.empty() ? 0 : erased); }
    bool empty() const { return size() == 0; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {}; }

    /// The key's value, or null.
    template <class Like>
    Mapped* Find(const Like& key) {
        const size_t at = PlaceOf(key);
        return at == none ? nullptr : &slots[at]->second;
    }

    template <class Like>
    const Mapped* Find(const Like& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    template <class Like>
    bool Contains(const Like& key) const {
        return PlaceOf(key) != none;
    }

    /// The key's value; throws KeyError when there is none.
    template <class Like>
    Mapped& At(const Like& key) {
        Mapped* mapped = Find(key);
        if (!mapped) throw KeyError("The key is not in the map");
        return *mapped;
    }

    template <class Like>
    const Mapped& At(const Like& key) const {
        return const_cast<OrderedMap*>(this)->At(key);
    }

    /// The key's value, which is default-constructed when the key is new.
    template <class Like>
    Mapped& operator[](const Like& key) {
        Mapped* mapped = Find(key);
        return mapped ? *mapped : Append(Key(key), Mapped());
    }

    Mapped& Set(Key key, Mapped value) {
        Mapped* mapped = Find(key);
        return mapped ? *mapped = std::move(value) : Append(std::move(key), std::move(value));
    }

    /// Adds a new key; false, and no change, when the map has it.
    bool TryAdd(Key key, Mapped value) {
        if (Contains(key)) return false;
        Append(std::move(key), std::move(value));
        return true;
    }

    /// Adds a new key; throws KeyError when the map has it.
    Mapped& Add(Key key, Mapped value) {
        if (Contains(key)) throw KeyError("The key is already in the map");
        return Append(std::move(key), std::move(value));
    }

    template <class Like>
    bool Remove(const Like& key) {
        const size_t at = PlaceOf(key);
        if (at == none) return false;
        [[maybe_unused]] const Slot removed =
            std::exchange(slots[at], std::nullopt);  // Its destructor may use this map.
        ++erased;
        return true;
    }

    /// Room for `count` entries in all, so that adding up to that many allocates nothing: the entries' list takes no
    /// room to grow into, and the index, which a map of more than a few entries has, is sized for them at once.
    void Reserve(size_t count) {
        // The slots of erased entries stay until a rebuild drops them.
        const size_t slotCount = slots.size() - size() + count;
        if (slotCount <= slots.size()) return;
        slots.reserve(slotCount);
        if (slotCount <= longestScan) return;
        // Appending rebuilds once the slots fill half the index.
        const size_t buckets = std::bit_ceil(2 * slotCount);
        if (index.size() >= buckets) return;
        index.assign(buckets, 0);
        for (size_t at = 0; at < slots.size(); ++at) {
            if (slots[at]) Index(at);
        }
    }

    /// Keeps the memory.
    void Clear() {
        slots.clear();
        index.clear();
    }

    /// A copy of the keys, for a walk during which the map may change.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const value_type& entry : *this) keys.push_back(entry.first);
        return keys;
    }

private:
    static constexpr size_t none = SIZE_MAX;
    /// Up to this many slots a scan is faster than hashing, and there is no index.
    static constexpr size_t longestScan = 8;

    template <class Like>
    size_t PlaceOf(const Like& key) const {
        const auto holdsKey = [&](size_t at) { return slots[at] && slots[at]->first == key; };
        if (index.empty()) {
            for (size_t at = 0; at < slots.size(); ++at) {
                if (holdsKey(at)) return at;
            }
            return none;
        }
        for (size_t bucket = FirstBucket(key); index[bucket] != 0; bucket = NextBucket(bucket)) {
            if (holdsKey(index[bucket] - 1)) return index[bucket] - 1;
        }
        return none;
    }

    template <class Like>
    size_t FirstBucket(const Like& key) const {
        constexpr uint64_t goldenRatio = 0x9E3779B97F4A7C15;  // Spreads std::hash of integers, which is the identity.
        return (Hash()(key) * goldenRatio >> 32) & (index.size() - 1);
    }

    size_t NextBucket(size_t bucket) const { return (bucket + 1) & (index.size() - 1); }

    Mapped& Append(Key key, Mapped value) {
        if (slots.empty()) erased = 0;
        const bool isFull = slots.size() >= (index.empty() ? longestScan : index.size() / 2);
        if (isFull) Rebuild();
        slots.emplace_back(std::in_place, std::move(key), std::move(value));
        if (!index.empty()) Index(slots.size() - 1);
        return slots.back()->second;
    }

    void Rebuild() {
        std::erase_if(slots, [](const Slot& slot) { return !slot; });
        erased = 0;
        index.clear();
        if (slots.size() < longestScan) return;
        index.resize(std::bit_ceil(slots.size() * 3));
        for (size_t at = 0; at < slots.size(); ++at) Index(at);
    }

    void Index(size_t at) {
        size_t bucket = FirstBucket(slots[at]->first);
        while (index[bucket] != 0) bucket = NextBucket(bucket);
        index[bucket] = static_cast<uint32_t>(at + 1);
    }

    std::vector<Slot> slots;
    std::vector<uint32_t> index;  // Open addressing: a slot's place + 1, or 0 for a free bucket.
    size_t erased = 0;            // Counts only while there are slots, so that a moved-from map is empty.
};

}  // namespace zorva
