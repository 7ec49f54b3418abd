#pragma once

#include <optional>
#include <vector>

#include "base/TextTable.h"
#include "resources/version/ResVO.h"

namespace zorva {

/// The bundle records of one version list, which are also looked up by file name and by manifest name. A hot update
/// looks every record up in several lists, so the look-ups go through tables that keep each kind of key in one block,
/// built at the first look-up after a change.
class BundleRecords {
public:
    BundleRecords() = default;
    explicit BundleRecords(ResVOMap records) : records(std::move(records)) {}

    const ResVOMap& All() const { return records; }
    /// Adds the record, or replaces the one of its name in its place.
    void Set(const ResVOPtr& record);

    /// The record of the name, or null, good until the next `Set`: for walks that look up every record.
    const ResVOPtr* Find(std::string_view name) const { return GetIndex().byName.Find(name); }

    // Each gives the first match, or null.
    ResVOPtr ByName(std::string_view name) const { return CopyOf(Find(name)); }
    ResVOPtr ByGuid(std::string_view guidName) const { return CopyOf(GetIndex().byGuid.Find(guidName)); }
    ResVOPtr ByWwwPath(std::string_view wwwPath) const;

    static ResVOPtr FindRecord(const ResVOMap& map, std::string_view key);

    class Walk;

private:
    /// The first record of each key.
    class Lookup {
    public:
        void Add(std::string_view key, const ResVOPtr& record) {
            if (keys.Add(key) == found.size()) found.push_back(record);
        }

        const ResVOPtr* Find(std::string_view key) const { return At(keys.Find(key)); }

        /// The key's place, tried first at `guess`.
        uint32_t PlaceOf(std::string_view key, uint32_t guess) const {
            return guess < keys.size() && keys[guess] == key ? guess : keys.Find(key);
        }

        const ResVOPtr* At(uint32_t place) const { return place == TextTable::none ? nullptr : &found[place]; }

    private:
        TextTable keys;
        std::vector<ResVOPtr> found;
    };

    struct Index {
        void Add(const ResVOPtr& record);

        Lookup byName;
        Lookup byGuid;
        /// Without the manifest, whose name changes with the server's version.
        Lookup byWwwPath;
    };

    static ResVOPtr CopyOf(const ResVOPtr* record) { return record ? *record : nullptr; }
    const Index& GetIndex() const;

    ResVOMap records;
    mutable std::optional<Index> index;
};

/// Looks records up by name for a walk over another list that mostly shares their order, as the lists of two versions
/// do: each look-up first tries the place after the last record found, and hashes only when that is wrong. The
/// records must not change during the walk.
class BundleRecords::Walk {
public:
    explicit Walk(const BundleRecords& records) : names(records.GetIndex().byName) {}

    const ResVOPtr* Find(std::string_view name) {
        const uint32_t place = names.PlaceOf(name, next);
        if (place != TextTable::none) next = place + 1;
        return names.At(place);
    }

private:
    const Lookup& names;
    uint32_t next = 0;
};

}  // namespace zorva
