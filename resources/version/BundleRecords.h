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

    /// The record of the name, in place, or null: for walks that look up every record.
    const ResVOPtr* Find(std::string_view name) const { return GetIndex().byName.Find(name); }

    // Each gives the first match, or null.
    ResVOPtr ByName(std::string_view name) const { return CopyOf(Find(name)); }
    ResVOPtr ByGuid(std::string_view guidName) const { return CopyOf(GetIndex().byGuid.Find(guidName)); }
    ResVOPtr ByWwwPath(std::string_view wwwPath) const;

    static ResVOPtr FindRecord(const ResVOMap& map, std::string_view key);

private:
    /// The first record of each key.
    class Lookup {
    public:
        void Add(std::string_view key, const ResVOPtr& record) {
            if (keys.Add(key) == found.size()) found.push_back(record);
        }

        const ResVOPtr* Find(std::string_view key) const {
            const uint32_t place = keys.Find(key);
            return place == TextTable::none ? nullptr : &found[place];
        }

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

}  // namespace zorva
