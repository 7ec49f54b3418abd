#pragma once

#include <optional>

#include "resources/version/ResVO.h"

namespace zorva {

/// The bundle records of one version list, which are also looked up by file name and by manifest name.
class BundleRecords {
public:
    BundleRecords() = default;
    explicit BundleRecords(ResVOMap records) : records(std::move(records)) {}

    const ResVOMap& All() const { return records; }
    void Set(const ResVOPtr& record);

    // Each gives the first match, or null.
    ResVOPtr ByName(std::string_view name) const { return FindRecord(records, name); }
    ResVOPtr ByGuid(std::string_view guidName) const { return FindRecord(GetIndex().byGuid, guidName); }
    ResVOPtr ByWwwPath(std::string_view wwwPath) const;

    static ResVOPtr FindRecord(const ResVOMap& map, std::string_view key);

private:
    struct Index {
        ResVOMap byGuid;
        /// Without the manifest, whose name changes with the server's version.
        ResVOMap byWwwPath;
    };

    const Index& GetIndex() const;

    ResVOMap records;
    mutable std::optional<Index> index;
};

}  // namespace zorva
