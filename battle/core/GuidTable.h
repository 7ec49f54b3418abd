#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace zorva::battle {

/// Units or bullets in ascending guid order: `for (BaseEntity* unit : table)`. Flat, because a frame walks it several
/// times and must not allocate. An object stays filed under the guid it was added with.
template <class T>
class GuidTable {
public:
    /// Walks by index, so that it stays valid whatever happens to the table meanwhile.
    class Iterator {
    public:
        explicit Iterator(const GuidTable& table) : table(&table) {}
        T* operator*() const { return table->objects[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index >= table->objects.size(); }

    private:
        const GuidTable* table;
        size_t index = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
    size_t size() const { return objects.size(); }
    bool empty() const { return objects.empty(); }

    T* Find(int32_t guid) const {
        const size_t index = LowerBound(guid);
        return Holds(index, guid) ? objects[index] : nullptr;
    }
    /// Does nothing when the guid is present.
    void Add(int32_t guid, T* object) {
        const size_t index = LowerBound(guid);
        if (Holds(index, guid)) return;
        guids.insert(guids.begin() + index, guid);
        objects.insert(objects.begin() + index, object);
    }
    void Remove(int32_t guid) {
        const size_t index = LowerBound(guid);
        if (!Holds(index, guid)) return;
        guids.erase(guids.begin() + index);
        objects.erase(objects.begin() + index);
    }
    void Clear() {
        guids.clear();
        objects.clear();
    }

private:
    size_t LowerBound(int32_t guid) const { return std::lower_bound(guids.begin(), guids.end(), guid) - guids.begin(); }
    bool Holds(size_t index, int32_t guid) const { return index < guids.size() && guids[index] == guid; }

    std::vector<int32_t> guids;
    std::vector<T*> objects;
};

}  // namespace zorva::battle
