#pragma once

#include <vector>

#include "battle/skills/selectors/IntroSort.h"

namespace zorva::battle {

class BaseEntity;

/// A list of units that can be sorted the battle's way. The sort depends on a list's capacity, so the list counts one
/// of its own that is the same with every library: 4, then doubling, never shrinking.
class UnitList {
public:
    UnitList() = default;
    explicit UnitList(int capacity) : sortCapacity(capacity) { units.reserve(capacity); }

    int size() const { return static_cast<int>(units.size()); }
    bool empty() const { return units.empty(); }
    BaseEntity*& operator[](int index) { return units[index]; }
    BaseEntity* operator[](int index) const { return units[index]; }
    auto begin() { return units.begin(); }
    auto end() { return units.end(); }
    auto begin() const { return units.begin(); }
    auto end() const { return units.end(); }

    void push_back(BaseEntity* unit) {
        if (size() == sortCapacity) sortCapacity = sortCapacity == 0 ? 4 : 2 * sortCapacity;
        units.push_back(unit);
    }
    void clear() { units.clear(); }

    /// For removing and reordering; additions go through push_back.
    std::vector<BaseEntity*>& Items() { return units; }

    template <typename Compare>
    void Sort(Compare compare) {
        IntroSort(units.data(), compare).Run(size(), sortCapacity);
    }

private:
    std::vector<BaseEntity*> units;
    int sortCapacity = 0;
};

}  // namespace zorva::battle
